#pragma once
// TipsWindow: a tip balloon. A borderless, transparent window that paints one
// cached image: a dark rounded body (94 % opaque) with an arrow on the top or
// bottom edge, an optional icon and a bold white message with a one-pixel
// shadow. The picture and its grey mask are drawn once and kept until the
// message or icon changes or the window's size no longer matches.
#include "framework/core/Ref.h"
#include "platform/windows/OSXWindow.h"

namespace fw {
class Picture;
}
namespace pluginkit {
class CGImageMBS;
}

class TipsWindow : public OSXWindow {
public:
    TipsWindow();
    ~TipsWindow() override;

    // The edge that carries the arrow: 0 top, 1 bottom, 2 left, 3 right;
    // 2 and 3 keep a strip free but draw no arrow; any other value: no edge.
    Integer ArrowDirection = 1;
    static Integer ArrowDown;
    static Integer ArrowUp;
    // Followed by WindowGroup::MoveAllExcept: the owner's width or height changes.
    Boolean AdjustLeft = false;
    Boolean AdjustTop = false;
    fw::Color EditFieldBackGroundColor = fw::RGB(239, 239, 239);

    fw::String msg() const { return mmsg; }
    // Stores the message; it shows after the next rebuild (ShowAt, DoRefresh, Icon).
    void msg(const fw::String& text);
    fw::Ref<fw::Picture> Icon() const { return mIcon; }
    // Stores the icon and rebuilds the background at once.
    void Icon(const fw::Ref<fw::Picture>& icon);

    // Rebuilds the background and repaints the whole window.
    virtual void DoRefresh();
    // Does nothing: a balloon is not placed beside a control.
    virtual void ShowAt(fw::RectControl* control);
    // Puts the top-left corner at screen position (x, y) and rebuilds the background.
    virtual void ShowAt(Integer x, Integer y);

    // The cached background (nil until the first build) and the image painted from it.
    fw::Ref<fw::Picture> BackgroundPicture() const { return p; }
    fw::Ref<pluginkit::CGImageMBS> BackgroundImage() const { return pic; }

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;

private:
    void redrawBackground();

    fw::Ref<fw::Picture> mIcon;
    fw::String mmsg;
    fw::Ref<fw::Picture> p;
    fw::Ref<pluginkit::CGImageMBS> pic;
};
