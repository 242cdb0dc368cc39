#pragma once
// SelectColorBevel: a bevel button showing a colour swatch in place of a
// caption; a click opens the colour picker and a confirmed new colour raises
// ColorChanged. Colour texts are "&h" and six upper-case hex digits RRGGBB.
#include "framework/core/Color.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Picture.h"

#include <functional>

class SelectColorBevel : public fw::BevelButton {
public:
    explicit SelectColorBevel(fw::ControlParent parent);
    ~SelectColorBevel() override;

    virtual fw::Color GetColor() const { return ButtonColor; }
    // Stores and shows the colour; raises nothing.
    virtual void SetColor(fw::Color c);
    // Skips two leading bytes, then reads RR, GG, BB in hexadecimal.
    virtual void SetColorFromString(const fw::String& text);
    virtual fw::String GetColorAsString() const;
    virtual fw::String GetHTMLColor() const { return GetColorAsString(); }

    // What shows the colour picker (tests script it); nullptr restores the
    // framework's picker. Answers the previous one.
    using ColorPicker = std::function<fw::Boolean(fw::Color& colour, const fw::String& prompt)>;
    static ColorPicker SetColorPicker(ColorPicker picker);

    // The swatch drawn last (tests).
    fw::Ref<fw::Picture> SwatchPicture() const { return Scrap; }

    // Action (the bevel button's slot) is raised at the start of every click,
    // before the picker opens.
    std::function<void()> ColorChanged;

protected:
    void Event_Open() override;
    void Event_Action() override;

    // A copy of the picture, made in memory.
    virtual fw::Ref<fw::Picture> SaveTempPicture(const fw::Ref<fw::Picture>& p);
    virtual void DisplayColorRect();
    virtual void DarkenColorByPercent(fw::Double factor, fw::Color& colour);
    virtual void CheckScrap();

    fw::Color ButtonColor{0x000000};
    fw::Ref<fw::Picture> Scrap;
};
