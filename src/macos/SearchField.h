#pragma once
// The native search field, answered with a line edit placed on the window's
// content area: a grey placeholder (descriptive text), a clear button that
// reports a cancel click (the field does not clear itself), a leading
// magnifier that pops up the search menu, and the events the field sends to
// its handler. Views are handles (0 = none); a handle outlives nothing: the
// view goes with its window.
#include "framework/core/String.h"
#include "framework/core/Types.h"
#include "macos/MenuManager.h"

#include <functional>

class QLineEdit;
namespace fw {
class Window;
}

namespace macos {

using HIViewRef = fw::Integer;

constexpr fw::UInt32 kHISearchFieldAttributesCancel = 1u << 1;
constexpr fw::UInt32 kHISearchFieldAttributesSearchIcon = 1u << 2;
constexpr Integer eventNotHandledErr = -9874;
// Focus parts.
constexpr Integer kControlFocusNoPart = 0;
constexpr Integer kControlFocusNextPart = -1;
constexpr Integer kControlFocusPrevPart = -2;
constexpr Integer kControlEditTextPart = 5;

struct SearchFieldEvent {
    enum Kind { CancelClicked, TextAccepted, TextDidChange, SetFocusPart, MenuCommand } kind;
    Integer part = 0;     // SetFocusPart
    MenuRef menu = 0;     // MenuCommand: the menu of the chosen item
    Integer menuItem = 0; // MenuCommand: its 1-based index
};
// Answers a status: 0 handled, eventNotHandledErr to let the field go on.
using SearchFieldHandler = std::function<Integer(const SearchFieldEvent&)>;

// Creates the field over (left, top, width, height) of the window's content
// area; answers the status (the view is 0 on failure).
Integer HISearchFieldCreate(fw::Window* window, Integer left, Integer top, Integer width, Integer height,
                            fw::UInt32 attributes, MenuRef searchMenu, const fw::String& descriptiveText,
                            HIViewRef& view);
// Tests: the status the next creations answer (0 to create again).
void SetSearchFieldCreateStatus(Integer status);

Integer InstallSearchFieldHandler(HIViewRef view, SearchFieldHandler handler);
Integer HIViewSetFrame(HIViewRef view, Integer left, Integer top, Integer width, Integer height);
Integer HIViewSetVisible(HIViewRef view, fw::Boolean visible);
Integer HIViewSetEnabled(HIViewRef view, fw::Boolean enabled);
Integer GetSearchFieldText(HIViewRef view, fw::String& text);
Integer SetSearchFieldText(HIViewRef view, const fw::String& text);
// Selection in characters: start and end.
Integer GetSearchFieldSelection(HIViewRef view, Integer& start, Integer& end);
Integer SetSearchFieldSelection(HIViewRef view, Integer start, Integer end);
Integer HISearchFieldCopyDescriptiveText(HIViewRef view, fw::String& text);
Integer HISearchFieldSetDescriptiveText(HIViewRef view, const fw::String& text);
Integer HISearchFieldGetAttributes(HIViewRef view, fw::UInt32& attributes);
Integer HISearchFieldChangeAttributes(HIViewRef view, fw::UInt32 set, fw::UInt32 clear);
// The field keeps one count on its menu (0: none).
Integer HISearchFieldSetSearchMenu(HIViewRef view, MenuRef menu);
Integer HISearchFieldGetSearchMenu(HIViewRef view, MenuRef& menu);
// Whether the view holds its window's keyboard focus.
Integer GetKeyboardFocusIs(HIViewRef view, fw::Boolean& focused);
// A click at (x, y) of the view: focus and the insertion point there.
Integer HandleControlClick(HIViewRef view, Integer x, Integer y);

// Tests and screenshots: the widget of a view, and the two buttons' clicks.
QLineEdit* SearchFieldWidget(HIViewRef view);
void PressSearchFieldCancel(HIViewRef view);
void PressSearchFieldIcon(HIViewRef view);

} // namespace macos
