#pragma once
// PBGradientButton: a picture button that paints its own pictures: a rounded
// rectangle filled with a grey gradient and a centred caption, in resting,
// held and disabled looks, remade whenever the caption is assigned.
#include "controls/canvasbutton.h"
#include "framework/core/Color.h"

class PBGradientButton : public canvasbutton {
public:
    explicit PBGradientButton(fw::ControlParent parent);
    ~PBGradientButton() override;

    fw::String TextFont = "System";
    fw::Integer TextSize = 10;

    fw::String Caption() const { return mCaption; }
    // Stores the text and draws the three pictures anew.
    void Caption(const fw::String& text);

protected:
    // Opens enabled whatever was designed; the owner gets no Open.
    void OnOpen() override;

private:
    fw::Ref<fw::Picture> DrawLook(fw::Color top, fw::Color bottom);
    void DrawNormal();
    void DrawDown();
    void DrawDisabled();

    fw::String mCaption;
};
