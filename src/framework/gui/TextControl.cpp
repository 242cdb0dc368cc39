/*
 * Keeps a text control's font and colour as plain fields and pushes them onto the Qt widget. Each
 * font setter stores its value and then calls ApplyFont, which builds one QFont from all five
 * fields through Font::Resolve. Subclasses override ApplyFont to reach their inner widgets.
 * TextColor instead edits the widget palette.
 */
#include "TextControl.h"

#include "Font.h"

#include <QPalette>
#include <QWidget>

namespace fw {

TextControl::TextControl(ControlParent parent, QWidget* widget) : RectControl(parent, widget) {
    // During construction this virtual call runs TextControl's own ApplyFont, not a subclass
    // override.
    ApplyFont();
}

QFont TextControl::CurrentFont() const {
    return Font::Resolve(m_font, m_size, m_bold, m_italic, m_underline);
}

void TextControl::ApplyFont() {
    if (Widget()) Widget()->setFont(CurrentFont());
}

void TextControl::TextFont(const String& name) {
    // An empty name falls back to "System", the same as the initial value.
    m_font = name.empty() ? String("System") : name;
    ApplyFont();
}
void TextControl::TextSize(Double size) {
    m_size = size;
    ApplyFont();
}
void TextControl::Bold(Boolean v) {
    m_bold = v;
    ApplyFont();
}
void TextControl::Italic(Boolean v) {
    m_italic = v;
    ApplyFont();
}
void TextControl::Underline(Boolean v) {
    m_underline = v;
    ApplyFont();
}

void TextControl::TextColor(Color c) {
    m_textColor = c;
    // The colour is stored even without a widget, but it is only applied to an existing one.
    if (!Widget()) return;
    QPalette pal = Widget()->palette();
    const QColor qc = QColor::fromRgb(c.Value());
    // Setting all three palette roles covers label text, edit text and button text alike.
    pal.setColor(QPalette::WindowText, qc);
    pal.setColor(QPalette::Text, qc);
    pal.setColor(QPalette::ButtonText, qc);
    Widget()->setPalette(pal);
}

} // namespace fw
