/*
 * Places a native search view over a canvas and routes the view's events back to the owning
 * object. Each object gets an integer key at construction, and Event_Open files the object under
 * that key in the field map. The native handler captures only the key and goes through
 * ForwardCarbonEventToObject, so an event arriving after Event_Close or destruction finds no entry
 * and comes back unhandled. Event_Paint keeps the view's frame and enabled state in step with the
 * canvas. While the view reference is 0, the getters answer an empty string, 0, false or null, and
 * the setters skip the native call.
 */
#include "platform/search/HISearchField.h"

#include "framework/core/DebugLog.h"
#include "macos/Gestalt.h"
#include "macos/SearchField.h"

namespace {

// Open fields by key, built on first use so it exists before any constructor here runs; filled in
// Event_Open and emptied in Event_Close and the destructor.
std::map<fw::Integer, HISearchField*>& Fields() {
    static std::map<fw::Integer, HISearchField*> fields;
    return fields;
}

// Keys start at 1 so that 0 can stand for "no key" in Key(); each construction takes the next
// value and none is reused.
fw::Integer g_nextKey = 1;
std::map<const HISearchField*, fw::Integer>& Keys() {
    static std::map<const HISearchField*, fw::Integer> keys;
    return keys;
}

} // namespace

HISearchField::HISearchField(fw::ControlParent parent) : fw::Canvas(parent) {
    // The first object made gets key 1, the second 2, and so on.
    Keys()[this] = g_nextKey++;
}

HISearchField::~HISearchField() {
    // Must run before the Keys entry goes: once it is erased, Key() answers 0 and the wrong entry
    // would be looked up.
    Fields().erase(Key());
    Keys().erase(this);
}

fw::Integer HISearchField::Key() const {
    auto it = Keys().find(this);
    // 0 when this object has no key entry.
    return it == Keys().end() ? 0 : it->second;
}

const std::map<fw::Integer, HISearchField*>& HISearchField::ObjectMap() {
    return Fields();
}

fw::Integer HISearchField::ForwardCarbonEventToObject(Integer key, const void* event) {
    auto it = Fields().find(key);
    // A missing or null entry means the field is closed or gone, so the event is passed on
    // unhandled.
    if (it == Fields().end() || !it->second) return macos::eventNotHandledErr;
    return it->second->HandleCarbonEvent(event);
}

// Returns the new view reference, or 0 after logging the status when creation fails; callers test
// for 0.
fw::Integer HISearchField::CreateSearchField() {
    macos::HIViewRef view = 0;
    const Integer status = macos::HISearchFieldCreate(Window(), Left(), Top(), Width(), Height(), 0, 0,
                                                      "Descriptive Text", view);
    if (status != 0) {
        fw::SystemLog(fw::LogLevelError,
                      "HISearchFieldCreate failed with error " + fw::String(std::to_string(status)) + ".");
        return 0;
    }
    return view;
}

void HISearchField::RegisterCarbonEventHandler() {
    if (HISearchFieldRef == 0) return;
    const Integer key = Key();
    // The handler holds the key, not this, so an event after destruction is looked up and dropped
    // rather than sent to a freed object.
    macos::InstallSearchFieldHandler(HISearchFieldRef, [key](const macos::SearchFieldEvent& e) {
        return ForwardCarbonEventToObject(key, &e);
    });
}

fw::Integer HISearchField::HandleCarbonEvent(const void* event) {
    const auto& e = *static_cast<const macos::SearchFieldEvent*>(event);
    // The four content events call their callback if bound and report the event handled with 0;
    // focus events are observed but passed on.
    switch (e.kind) {
    case macos::SearchFieldEvent::CancelClicked:
        if (Cancel) Cancel();
        return 0;
    case macos::SearchFieldEvent::TextAccepted:
        if (TextAccepted) TextAccepted();
        return 0;
    case macos::SearchFieldEvent::TextDidChange:
        if (TextChanged) TextChanged();
        return 0;
    case macos::SearchFieldEvent::MenuCommand:
        // The native item number is narrowed to 16 bits and handed on 1-based, together with a new
        // wrapper around the native menu.
        if (MenuItemSelected) MenuItemSelected(MacMenu::New(e.menu), static_cast<int16_t>(e.menuItem));
        return 0;
    case macos::SearchFieldEvent::SetFocusPart:
        // No focus part means the view is giving up focus.
        if (e.part == macos::kControlFocusNoPart) {
            fw::Canvas::Event_LostFocus();
        } else if (e.part == macos::kControlFocusNextPart || e.part == macos::kControlFocusPrevPart) {
            // Next and previous part moves toggle: if the view holds focus now, the move takes it
            // away; otherwise the move brings it in.
            if (HasFocus())
                fw::Canvas::Event_LostFocus();
            else
                fw::Canvas::Event_GotFocus();
        } else if (e.part == macos::kControlEditTextPart) {
            // Clicking into the text part raises GotFocus only when focus was not already held.
            if (!HasFocus()) fw::Canvas::Event_GotFocus();
        }
        // Returning not handled lets the view carry on moving the focus itself.
        return macos::eventNotHandledErr; // the field goes on moving the focus
    }
    return macos::eventNotHandledErr;
}

void HISearchField::Event_Open() {
    // Without that function nothing opens, not even the base Event_Open, and the view reference
    // stays 0.
    if (!macos::IsFunctionAvailable("HIViewSetVisible", "Carbon.framework")) return;
    // Registered before the view exists, so the handler installed next can reach this object.
    Fields()[Key()] = this;
    HISearchFieldRef = CreateSearchField();
    RegisterCarbonEventHandler();
    if (HISearchFieldRef != 0) {
        macos::HIViewSetFrame(HISearchFieldRef, Left(), Top(), Width(), Height());
        macos::HIViewSetVisible(HISearchFieldRef, Visible());
    }
    // Records the canvas visibility that the view was given, so SetVisible() reads it back.
    mSetVisible = Visible();
    fw::Canvas::Event_Open();
}

// Draws nothing; it only moves the view to the canvas's current bounds and copies the enabled
// state when that call exists.
void HISearchField::Event_Paint(fw::Graphics&) {
    if (HISearchFieldRef == 0) return;
    macos::HIViewSetFrame(HISearchFieldRef, Left(), Top(), Width(), Height());
    if (macos::IsFunctionAvailable("HIViewSetEnabled", "Carbon.framework"))
        macos::HIViewSetEnabled(HISearchFieldRef, Enabled());
}

void HISearchField::Event_Close() {
    fw::Canvas::Event_Close();
    // The key stays in Keys until destruction, so a reopened field is filed under the same key.
    Fields().erase(Key());
}

// Left empty; focus changes are reported from the view's focus events in HandleCarbonEvent, which
// calls the base versions directly.
void HISearchField::Event_GotFocus() {}
void HISearchField::Event_LostFocus() {}

fw::Boolean HISearchField::Event_MouseDown(Integer x, Integer y) {
    return HandleClick(x, y);
}

fw::String HISearchField::Text() {
    String text;
    if (HISearchFieldRef == 0 || macos::GetSearchFieldText(HISearchFieldRef, text) != 0) return String();
    return text;
}

void HISearchField::Text(const String& text) {
    if (HISearchFieldRef != 0) macos::SetSearchFieldText(HISearchFieldRef, text);
    // Raised even when no view exists or the text did not change.
    if (TextChanged) TextChanged(); // also when the text is the same
}

fw::String HISearchField::DescriptiveText() {
    String text;
    if (HISearchFieldRef == 0 || macos::HISearchFieldCopyDescriptiveText(HISearchFieldRef, text) != 0)
        return String();
    return text;
}

void HISearchField::DescriptiveText(const String& text) {
    if (HISearchFieldRef != 0) macos::HISearchFieldSetDescriptiveText(HISearchFieldRef, text);
}

fw::Boolean HISearchField::CancelButton() {
    fw::UInt32 a = 0;
    if (HISearchFieldRef != 0) macos::HISearchFieldGetAttributes(HISearchFieldRef, a);
    // The attributes stay 0 without a view, so the answer is false.
    return a & macos::kHISearchFieldAttributesCancel;
}

void HISearchField::CancelButton(Boolean v) {
    if (HISearchFieldRef == 0) return;
    // The first mask adds attributes and the second clears them.
    if (v)
        macos::HISearchFieldChangeAttributes(HISearchFieldRef, macos::kHISearchFieldAttributesCancel, 0);
    else
        macos::HISearchFieldChangeAttributes(HISearchFieldRef, 0, macos::kHISearchFieldAttributesCancel);
}

fw::Boolean HISearchField::SearchIcon() {
    fw::UInt32 a = 0;
    if (HISearchFieldRef != 0) macos::HISearchFieldGetAttributes(HISearchFieldRef, a);
    return a & macos::kHISearchFieldAttributesSearchIcon;
}

void HISearchField::SearchIcon(Boolean v) {
    if (HISearchFieldRef == 0) return;
    if (v)
        macos::HISearchFieldChangeAttributes(HISearchFieldRef, macos::kHISearchFieldAttributesSearchIcon, 0);
    else
        macos::HISearchFieldChangeAttributes(HISearchFieldRef, 0, macos::kHISearchFieldAttributesSearchIcon);
}

fw::Integer HISearchField::SelStart() {
    Integer start = 0, end = 0;
    if (HISearchFieldRef == 0 || macos::GetSearchFieldSelection(HISearchFieldRef, start, end) != 0) return 0;
    return start;
}

fw::Integer HISearchField::SelLength() {
    Integer start = 0, end = 0;
    if (HISearchFieldRef == 0 || macos::GetSearchFieldSelection(HISearchFieldRef, start, end) != 0) return 0;
    // Selection 2 to 5 gives length 3.
    return end - start;
}

void HISearchField::SelStart(Integer v) {
    if (HISearchFieldRef == 0) return;
    const Integer length = SelLength();
    // Keeps the length: selection 2 to 5, then SelStart(4), gives 4 to 7.
    macos::SetSearchFieldSelection(HISearchFieldRef, v, v + length);
}

void HISearchField::SelLength(Integer n) {
    if (HISearchFieldRef == 0) return;
    const Integer start = SelStart();
    // Keeps the start: start 2, then SelLength(4), gives 2 to 6.
    macos::SetSearchFieldSelection(HISearchFieldRef, start, start + n);
}

void HISearchField::SetVisible(Boolean v) {
    if (HISearchFieldRef != 0) macos::HIViewSetVisible(HISearchFieldRef, v);
    // Stored even without a view, and the canvas is redrawn either way.
    mSetVisible = v;
    Invalidate(true);
    Refresh(true);
}

void HISearchField::Menu(const MacMenu::Ptr& menu) {
    if (HISearchFieldRef == 0) return;
    // A null menu passes 0.
    macos::HISearchFieldSetSearchMenu(HISearchFieldRef, menu ? menu->Operator_Convert() : 0);
}

MacMenu::Ptr HISearchField::Menu() {
    if (HISearchFieldRef == 0) return nullptr;
    macos::MenuRef menu = 0;
    macos::HISearchFieldGetSearchMenu(HISearchFieldRef, menu);
    // Builds a new wrapper on every call; a view with no menu yields a wrapper holding 0, not
    // null.
    return MacMenu::New(menu);
}

fw::Boolean HISearchField::HasFocus() {
    if (HISearchFieldRef == 0) return false;
    fw::Boolean focused = false;
    // A failed focus query counts as not focused.
    if (macos::GetKeyboardFocusIs(HISearchFieldRef, focused) != 0) return false;
    return focused;
}

fw::Boolean HISearchField::HandleClick(Integer x, Integer y) {
    if (HISearchFieldRef != 0) macos::HandleControlClick(HISearchFieldRef, x, y);
    return true;
}
