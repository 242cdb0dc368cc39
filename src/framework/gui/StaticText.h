/*
 * Declares the label control. Alignment is a plain Integer compared against AlignmentKind, and
 * each setter both stores its value and updates the QLabel that Label() reaches by casting the
 * control's widget.
 */
#pragma once
// fw::StaticText: a label. Always plain text ("&&" shows as "&").
#include "TextControl.h"

class QLabel;

namespace fw {

class StaticText : public TextControl {
public:
    enum AlignmentKind : Integer { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

    explicit StaticText(ControlParent parent);

    String Text() const { return m_text; }
    void Text(const String& text);
    Integer Alignment() const { return m_alignment; }
    void Alignment(Integer a);
    Boolean Multiline() const { return m_multiline; }
    void Multiline(Boolean v);

private:
    QLabel* Label() const;
    String m_text;
    Integer m_alignment = AlignLeft;
    Boolean m_multiline = false;
};

} // namespace fw
