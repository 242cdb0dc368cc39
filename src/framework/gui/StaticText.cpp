/*
 * Backs the label with a QLabel and keeps text, alignment and wrapping in fields, so each getter
 * answers what was set, not what the label shows.
 */
#include "StaticText.h"

#include <QLabel>

namespace fw {

StaticText::StaticText(ControlParent parent) : TextControl(parent, new QLabel) {
    Label()->setTextFormat(Qt::PlainText);
    Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 100, 20);
}

QLabel* StaticText::Label() const {
    return static_cast<QLabel*>(Widget());
}

void StaticText::Text(const String& text) {
    m_text = text;
    // Only the shown copy collapses pairs: "A && B" is stored as given and displayed as "A & B".
    Label()->setText(QString::fromStdString(text.str()).replace("&&", "&"));
}

void StaticText::Alignment(Integer a) {
    m_alignment = a;
    // Any value other than 1 or 2 falls back to left.
    Qt::Alignment h =
        a == AlignCenter ? Qt::AlignHCenter : (a == AlignRight ? Qt::AlignRight : Qt::AlignLeft);
    Label()->setAlignment(h | Qt::AlignTop);
}

void StaticText::Multiline(Boolean v) {
    m_multiline = v;
    Label()->setWordWrap(v);
}

} // namespace fw
