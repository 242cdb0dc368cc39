/*
 * Shows a colour as a bevel button's icon and lets the user change it through a colour picker.
 * SetColor stores ButtonColor and has DisplayColorRect paint three nested rectangles into Scrap,
 * an offscreen picture CheckScrap keeps 12 pixels smaller than the button, then install a copy as
 * the icon. A click raises Action, holds the button down, runs the picker and applies a confirmed,
 * different colour before raising ColorChanged.
 */
#include "controls/SelectColorBevel.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/SelectColor.h"

#include <cstdio>
#include <string>

namespace {

// One picker shared by every instance, empty until SetColorPicker installs one; while it is empty
// Event_Action falls back to fw::SelectColor.
SelectColorBevel::ColorPicker& Picker() {
    static SelectColorBevel::ColorPicker picker;
    return picker;
}

// The hexadecimal digits at the start of `field`; 0 when it starts with none.
fw::Integer LeadingHex(const std::string& field) {
    fw::Integer value = 0;
    for (char c : field) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        value = value * 16 + d;
    }
    return value;
}

} // namespace

SelectColorBevel::SelectColorBevel(fw::ControlParent parent) : fw::BevelButton(parent) {}

SelectColorBevel::~SelectColorBevel() = default;

SelectColorBevel::ColorPicker SelectColorBevel::SetColorPicker(ColorPicker picker) {
    // The swap leaves the previous picker in the by-value argument, which is then returned.
    std::swap(Picker(), picker);
    return picker;
}

void SelectColorBevel::SetColor(fw::Color c) {
    ButtonColor = c;
    DisplayColorRect();
}

void SelectColorBevel::SetColorFromString(const fw::String& text) {
    const std::string& s = text.str();
    // Two characters from `start`, fewer at the end and empty past it, so "&hFF80" yields 255, 128
    // and 0.
    auto field = [&](size_t start) { return start < s.size() ? s.substr(start, 2) : std::string(); };
    SetColor(fw::RGB(LeadingHex(field(2)), LeadingHex(field(4)), LeadingHex(field(6))));
}

fw::String SelectColorBevel::GetColorAsString() const {
    char buf[16];
    // Each channel becomes two upper-case hex digits: red 255, green 128, blue 0 gives "&hFF8000",
    // which with its terminator fits in buf.
    std::snprintf(buf, sizeof buf, "&h%02X%02X%02X", ButtonColor.Red(), ButtonColor.Green(),
                  ButtonColor.Blue());
    return fw::String(buf);
}

void SelectColorBevel::DarkenColorByPercent(fw::Double factor, fw::Color& colour) {
    colour = fw::RGB(fw::ToInteger(colour.Red() * factor), fw::ToInteger(colour.Green() * factor),
                     fw::ToInteger(colour.Blue() * factor));
}

void SelectColorBevel::CheckScrap() {
    // Replaced only when missing or no longer 12 pixels smaller than the button in each direction;
    // a 40x30 button needs 28x18.
    if (!Scrap || Scrap->Width() + 12 != Width() || Scrap->Height() + 12 != Height())
        Scrap = fw::Picture::New(Width() - 12, Height() - 12, 32);
    if (Scrap) Scrap->Graphics()->ClearRect(0, 0, Scrap->Width(), Scrap->Height());
}

fw::Ref<fw::Picture> SelectColorBevel::SaveTempPicture(const fw::Ref<fw::Picture>& p) {
    return p ? p->Copy() : nullptr;
}

void SelectColorBevel::DisplayColorRect() {
    Caption("");
    IconAlign(IconAlignCenter);
    CheckScrap();
    // A button 12 pixels or less across has no room for a swatch.
    if (!Scrap) return;
    fw::Graphics& g = *Scrap->Graphics();
    const fw::Integer w = Scrap->Width(), h = Scrap->Height();
    // For a 28x18 scrap: an 80% border at 0,0 28x18, a 90% ring at 1,1 26x16 and the full colour
    // at 2,2 24x14.
    fw::Color outer = ButtonColor, inner = ButtonColor;
    DarkenColorByPercent(0.8, outer);
    DarkenColorByPercent(0.9, inner);
    g.ForeColor(outer);
    g.FillRect(0, 0, w, h);
    g.ForeColor(inner);
    g.FillRect(1, 1, w - 2, h - 2);
    g.ForeColor(ButtonColor);
    g.FillRect(2, 2, w - 4, h - 4);
    // The icon is given the result of SaveTempPicture, not Scrap itself.
    if (fw::Ref<fw::Picture> copy = SaveTempPicture(Scrap)) Icon(copy->ToImage());
    Refresh(true);
}

void SelectColorBevel::Event_Open() {
    fw::BevelButton::Event_Open();
    DisplayColorRect();
}

void SelectColorBevel::Event_Action() {
    if (Action) Action();
    // The pressed look stays while the picker is up; Value(false) at the end releases it whatever
    // the outcome.
    Value(true);
    Refresh(true);
    fw::Color chosen = GetColor();
    const bool confirmed = Picker() ? Picker()(chosen, "") : fw::SelectColor(chosen, "");
    // A cancelled picker or an unchanged colour raises nothing.
    if (confirmed && !(chosen == GetColor())) {
        SetColor(chosen);
        if (ColorChanged) ColorChanged();
    }
    Value(false);
}
