#pragma once
// fw::TextControl: a control that shows text in one font (TextFont, TextSize
// in pixels, 0 = the font's default size; Bold, Italic, Underline) and colour.
#include "RectControl.h"
#include "framework/core/Color.h"

namespace fw {

class TextControl : public RectControl {
public:
    TextControl(ControlParent parent, QWidget* widget);

    String TextFont() const { return m_font; }
    void TextFont(const String& name);
    Double TextSize() const { return m_size; }
    void TextSize(Double size);
    Boolean Bold() const { return m_bold; }
    void Bold(Boolean v);
    Boolean Italic() const { return m_italic; }
    void Italic(Boolean v);
    Boolean Underline() const { return m_underline; }
    void Underline(Boolean v);
    Color TextColor() const { return m_textColor; }
    void TextColor(Color c);

protected:
    // Applies the font to the widget(s); subclasses with inner widgets extend it.
    virtual void ApplyFont();
    QFont CurrentFont() const;

private:
    String m_font = "System";
    Double m_size = 0;
    Boolean m_bold = false, m_italic = false, m_underline = false;
    Color m_textColor{0x000000};
};

} // namespace fw
