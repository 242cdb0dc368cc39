#pragma once
// The Menu Manager calls the native menu wrapper makes, answered from an
// in-process menu model: menus are reference-counted handles (0 = none)
// holding items with text, mark, attributes, style, indent, icon and
// submenu, a menu id and a font. A pop-up shows the menu through the
// framework's pop-up menus (so tests can script the choice). Bad handles and
// item numbers answer a status, never an exception.
#include "framework/core/String.h"
#include "framework/core/Types.h"

namespace macos {

using fw::Integer;
using MenuRef = fw::Integer;

constexpr Integer menuNotFoundErr = -5623;
constexpr Integer menuItemNotFoundErr = -5620;
constexpr Integer kInvalidFontFamily = -1;
constexpr Integer fontFamilyNotFoundErr = -985;
constexpr Integer checkMark = 18;
constexpr fw::UInt32 kMenuItemAttrDisabled = 1;

Integer CreateNewMenu(Integer menuID, fw::UInt32 attributes, MenuRef& menu);
Integer RetainMenu(MenuRef menu);
// Disposes of the menu with its last count (its submenus lose one count each).
Integer ReleaseMenu(MenuRef menu);
Integer GetMenuRetainCount(MenuRef menu);
fw::Boolean IsValidMenu(MenuRef menu);
Integer DuplicateMenu(MenuRef source, MenuRef& copy);

Integer CountMenuItems(MenuRef menu);
Integer CopyMenuItemText(MenuRef menu, Integer item, fw::String& text);
Integer SetMenuItemText(MenuRef menu, Integer item, const fw::String& text);
Integer AppendMenuItemText(MenuRef menu, const fw::String& text);
// The new item comes after `afterItem` (0: first).
Integer InsertMenuItemText(MenuRef menu, const fw::String& text, Integer afterItem);
Integer DeleteMenuItem(MenuRef menu, Integer item);
Integer GetItemMark(MenuRef menu, Integer item, Integer& mark);
Integer CheckMenuItem(MenuRef menu, Integer item, fw::Boolean checked);
Integer GetMenuItemAttributes(MenuRef menu, Integer item, fw::UInt32& attributes);
Integer ChangeMenuItemAttributes(MenuRef menu, Integer item, fw::UInt32 set, fw::UInt32 clear);
Integer GetItemStyle(MenuRef menu, Integer item, Integer& style);
Integer SetItemStyle(MenuRef menu, Integer item, Integer style);
Integer GetMenuItemIndent(MenuRef menu, Integer item, Integer& indent);
Integer SetMenuItemIndent(MenuRef menu, Integer item, Integer indent);
Integer SetMenuItemIconHandle(MenuRef menu, Integer item, Integer iconType, fw::UInt32 iconCode);
fw::UInt32 MenuItemIcon(MenuRef menu, Integer item);
Integer GetMenuItemHierarchicalMenu(MenuRef menu, Integer item, MenuRef& submenu);
// The item keeps one count on its submenu.
Integer SetMenuItemHierarchicalMenu(MenuRef menu, Integer item, MenuRef submenu);
Integer GetMenuID(MenuRef menu);
Integer SetMenuID(MenuRef menu, Integer menuID);
Integer GetMenuFont(MenuRef menu, Integer& family, Integer& size);
Integer SetMenuFont(MenuRef menu, Integer family, Integer size);
Integer FMGetFontFamilyName(Integer family, fw::String& name);
// kInvalidFontFamily for a family the desktop does not have.
Integer FMGetFontFamilyFromName(const fw::String& name);

// Shows the menu at global (left, top); answers (menu id << 16) | item, 0
// when nothing was chosen. Disabled items cannot be chosen.
Integer PopUpMenuSelect(MenuRef menu, Integer top, Integer left, Integer popUpItem);

} // namespace macos
