/*
 * A menu item that toggles the toolbar of window 0 through Carbon calls looked up at run time, so
 * systems without them just see it disabled. Event_EnableMenu sets its text and enabled state
 * before the menu shows; Event_Action does the toggling.
 */
#include "controls/ShowToolbarMenuItem.h"

#include "framework/gui/Window.h"
#include "macos/Gestalt.h"
#include "macos/HIToolbox.h"
#include "support/TextCatalog.h"

ShowToolbarMenuItem::ShowToolbarMenuItem(const fw::String& text) : fw::MenuItem(text) {}

fw::String ShowToolbarMenuItem::kHideToolbar() {
    return TextCatalog::GetLocalizedString("ShowToolbarMenuItem.kHideToolbar", "Hide Toolbar");
}

fw::String ShowToolbarMenuItem::kShowToolbar() {
    return TextCatalog::GetLocalizedString("ShowToolbarMenuItem.kShowToolbar", "Show Toolbar");
}

fw::Boolean ShowToolbarMenuItem::HasToolbar(fw::Window* w) {
    if (!w) return false;
    // A window whose toolbar can't be queried counts as having none.
    if (!macos::IsFunctionAvailable("GetWindowToolbar", "Carbon")) return false;
    fw::UInt32 toolbar = 0;
    macos::GetWindowToolbar(w, toolbar);
    return toolbar != 0;
}

void ShowToolbarMenuItem::Event_EnableMenu() {
    KeyboardShortcut("command-option-T");
    if (!macos::IsFunctionAvailable("IsWindowToolbarVisible", "Carbon")) {
        Enabled(false);
        return;
    }
    if (fw::Window::WindowCount() < 1) {
        Enabled(false);
        Text(kShowToolbar());
        return;
    }
    fw::Window* w = fw::Window::WindowAt(0);
    Enabled(HasToolbar(w));
    // The text names what choosing would do: a visible toolbar reads Hide Toolbar.
    Text(macos::IsWindowToolbarVisible(w) ? kHideToolbar() : kShowToolbar());
}

fw::Boolean ShowToolbarMenuItem::Event_Action() {
    // Answering false leaves the command unhandled.
    if (fw::Window::WindowCount() < 1 || !macos::IsFunctionAvailable("IsWindowToolbarVisible", "Carbon") ||
        !macos::IsFunctionAvailable("ShowHideWindowToolbar", "Carbon"))
        return false;
    fw::Window* w = fw::Window::WindowAt(0);
    const bool visible = macos::IsWindowToolbarVisible(w);
    // The last argument asks Carbon to animate the change.
    macos::ShowHideWindowToolbar(w, !visible, true);
    return true;
}
