#pragma once
// AquaButton: a glossy push button drawn by the application: flat
// background, white gloss over the upper half, centred caption with a white
// shadow, a border, and a darkening layer while pressed. It follows the mouse
// while held and raises Action when released over it; Push fires it by
// program (even when disabled).
#include "controls/DoubleBufferCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/String.h"

#include <functional>

class AquaButton : public DoubleBufferCanvas {
public:
    explicit AquaButton(fw::ControlParent parent);
    ~AquaButton() override;

    fw::String Caption() const { return pCaption; }
    // Stores and redraws a caption that differs other than in letter case.
    void Caption(const fw::String& caption);
    fw::Color BackgroundColor() const { return pBGColor; }
    void BackgroundColor(fw::Color c);
    fw::Boolean isEnabled() const { return pState != 2; }
    // Normal (True) or disabled look; redraws either way.
    void isEnabled(fw::Boolean enabled);

    fw::String TextFont;
    fw::Integer TextSize = 0;

    // Raises Action; the look is not touched.
    virtual void Push();

    std::function<void()> Action;

protected:
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void OnPaint(fw::Graphics& g) override;
    // A width x height picture blending vertically from start to end.
    virtual fw::Ref<fw::Picture> CreateGradient(fw::Integer width, fw::Integer height, fw::Color start,
                                                fw::Color end);

private:
    fw::Integer State() const { return pState; }
    void State(fw::Integer s);
    bool Inside(fw::Integer x, fw::Integer y) const;

    fw::String pCaption;
    fw::Color pBGColor{0xEBEBEB};
    // 0 normal, 1 pressed, 2 disabled.
    fw::Integer pState = 0;
};
