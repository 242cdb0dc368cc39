#pragma once
// LinkText: a label that acts as a link: blue and underlined, the pointing
// finger over it, another colour under the pointer and while pressed; a
// release inside opens sURL with the desktop's handler for it.
#include "framework/gui/StaticText.h"

#include <functional>

class LinkText : public fw::StaticText {
public:
    explicit LinkText(fw::ControlParent parent);
    ~LinkText() override;

    // Read when a click is released.
    fw::String sURL;

    // What opens addresses (tests install a recorder); nullptr restores the
    // desktop's handler. Answers the previous one.
    using URLOpener = std::function<void(const fw::String& url)>;
    static URLOpener SetURLOpener(URLOpener opener);

protected:
    void Event_Open() override;
    void Event_MouseEnter(fw::Integer x, fw::Integer y) override;
    void Event_MouseExit() override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
};
