#pragma once
// fw::TextField: a one-line text field. SelStart and SelLength count characters
// from 0. LimitText 0 means no limit. Mask: "#" stands for a digit, "?" for a
// letter, "A" for a letter or digit, "&" or "C" for any character, anything
// else for itself; the text may stop anywhere inside the mask (so "##" allows
// "", "1" and "12"). TextChange follows every change of the text, also by code.
#include "TextControl.h"

class QLineEdit;

namespace fw {

class TextField : public TextControl {
public:
    enum AlignmentKind : Integer { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    explicit TextField(ControlParent parent);

    String Text() const;
    void Text(const String& text);
    Integer SelStart() const;
    void SelStart(Integer v);
    Integer SelLength() const;
    void SelLength(Integer v);
    String SelText() const;
    void SelText(const String& text);
    Integer LimitText() const { return m_limit; }
    void LimitText(Integer v);
    String Mask() const { return m_mask; }
    void Mask(const String& mask);
    Boolean Password() const;
    void Password(Boolean v);
    Boolean ReadOnly() const;
    void ReadOnly(Boolean v);
    Integer Alignment() const { return m_alignment; }
    void Alignment(Integer v);
    Boolean Border() const;
    void Border(Boolean v);
    void BackColor(Color c);

    void SelectAll();
    void Copy();
    void Cut();
    void Paste();

    std::function<void()> TextChange;
    std::function<void()> SelChange;

protected:
    virtual void Event_TextChange();
    virtual void Event_SelChange();

private:
    QLineEdit* Edit() const;
    String m_mask;
    Integer m_limit = 0;
    Integer m_alignment = AlignDefault;
};

} // namespace fw
