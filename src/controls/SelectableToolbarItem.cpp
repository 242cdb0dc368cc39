/*
 * A toolbar item that, when clicked, first marks itself selected on systems from 10.4 on and then
 * raises Action. AddTo creates it, hands it to the toolbar and connects the toolbar's trigger to
 * Event_Action.
 */
#include "controls/SelectableToolbarItem.h"

#include "framework/gui/ToolItemTriggers.h"
#include "framework/gui/Toolbar.h"
#include "macos/Gestalt.h"
#include "macos/HIToolbox.h"

SelectableToolbarItem::SelectableToolbarItem(const fw::String& name, const fw::String& caption)
    : fw::ToolItem(name, caption, fw::ToolItem::Selectable) {}

SelectableToolbarItem* SelectableToolbarItem::AddTo(fw::Toolbar* toolbar, const fw::String& name,
                                                    const fw::String& caption) {
    // The toolbar owns the item; the cast holds because the object appended was made as this type.
    auto* item = static_cast<SelectableToolbarItem*>(
        toolbar->Append(std::make_unique<SelectableToolbarItem>(name, caption)));
    fw::WhenToolItemTriggered(item, [item] { item->Event_Action(); });
    return item;
}

void SelectableToolbarItem::Event_Action() {
    SetSelected();
}

void SelectableToolbarItem::SetSelected() {
    if (SystemVersionIsTigerOrLater()) ChangeAttributes(macos::kHIToolbarItemSelected, 0);
    if (Action) Action();
}

fw::Integer SelectableToolbarItem::ChangeAttributes(fw::Integer setAttributes, fw::Integer clearAttributes) {
    return macos::HIToolbarItemChangeAttributes(this, static_cast<fw::UInt32>(setAttributes),
                                                static_cast<fw::UInt32>(clearAttributes));
}

fw::Boolean SelectableToolbarItem::SystemVersionIsTigerOrLater() {
    fw::Integer version = 0;
    if (!macos::Gestalt("sysv", version)) return false;
    // Gestalt's 'sysv' packs the version in hex digits, so 10.4.0 is 0x1040 and 10.3.9 is 0x1039;
    // a failed call counts as older.
    return version >= 0x1040;
}
