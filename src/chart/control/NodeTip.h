#pragma once
// NodeTip: the small floating window beside the pointer that describes the
// data point under it. No title bar, never takes the focus; everything
// outside a rounded, slightly translucent panel is transparent. The panel
// (gradient, mask and text) is cached and rebuilt when the size changes or
// DoRefresh asks; Paint draws it as one image with alpha.
#include "framework/core/Ref.h"
#include "platform/windows/OSXWindow.h"

namespace fw {
class Picture;
}
namespace pluginkit {
class CGImageMBS;
}

namespace chart {

class NodeTip : public OSXWindow {
public:
    NodeTip();
    ~NodeTip() override;

    fw::String text;

    // Sizes the window to s, places it beside the pointer inside the screen's
    // available area and shows it (hides it for an empty s).
    virtual void showText(const fw::String& s);
    // Rebuilds the panel from the current text and size and repaints.
    virtual void DoRefresh();

    // The cached panel (nil before the first drawing).
    fw::Ref<fw::Picture> Panel() const { return p; }

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;

private:
    void redrawBackground();
    fw::Ref<fw::Picture> p;
    fw::Ref<pluginkit::CGImageMBS> pic;
};

} // namespace chart
