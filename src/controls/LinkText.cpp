/*
 * Shows a label styled as a link whose colour follows mouse enter, exit, press and release. A
 * release inside the label hands sURL to the installed opener, or to the desktop when none is
 * installed. The opener is one shared function-local static, replaced through SetURLOpener.
 */
#include "controls/LinkText.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/MouseCursor.h"

namespace {

LinkText::URLOpener& Opener() {
    static LinkText::URLOpener opener;
    return opener;
}

} // namespace

LinkText::LinkText(fw::ControlParent parent) : fw::StaticText(parent) {}

LinkText::~LinkText() = default;

LinkText::URLOpener LinkText::SetURLOpener(URLOpener opener) {
    std::swap(Opener(), opener);
    return opener;
}

void LinkText::Event_Open() {
    TextColor(fw::Color(0x0000FF));
    Underline(true);
    fw::StaticText::Event_Open();
}

void LinkText::Event_MouseEnter(fw::Integer, fw::Integer) {
    MouseCursor(fw::MouseCursor::FingerPointer());
    TextColor(fw::Color(0x006699));
}

void LinkText::Event_MouseExit() {
    TextColor(fw::Color(0x0000FF));
}

fw::Boolean LinkText::Event_MouseDown(fw::Integer, fw::Integer) {
    TextColor(fw::Color(0x3366FF));
    Refresh(true);
    return true;
}

void LinkText::Event_MouseUp(fw::Integer x, fw::Integer y) {
    TextColor(fw::Color(0x006699));
    Refresh(true);
    // Only a release from 1 to Width − 1 and from 1 to Height − 1 counts as a click.
    if (!(1 <= x && x < Width() && 1 <= y && y < Height())) return;
    // An empty address opens nothing.
    if (sURL.empty()) return;
    if (Opener())
        Opener()(sURL);
    else
        fw::ShowURL(sURL);
}
