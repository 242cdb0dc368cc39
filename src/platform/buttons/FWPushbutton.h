#pragma once
// FWPushbutton: the push button of the dark floating panels, a picture button
// that draws its own three looks (normal, pressed, disabled): a dark capsule
// with a light border and a bold white caption, shortened in the middle when
// too wide. The pictures are drawn when Caption is set, at the control's
// size then.
#include "controls/canvasbutton.h"

class FWPushbutton : public canvasbutton {
public:
    explicit FWPushbutton(fw::ControlParent parent);

    fw::String TextFont = "System";
    fw::Integer TextSize = 10;

    fw::String Caption() const { return mCaption; }
    void Caption(const fw::String& text);

protected:
    void OnOpen() override;

private:
    struct Look;
    // The picture of one look; nil when none can be made.
    fw::Ref<fw::Picture> Draw(const Look& look);
    void DrawNormal();
    void DrawDown();
    void DrawDisabled();
    fw::String mCaption;
};
