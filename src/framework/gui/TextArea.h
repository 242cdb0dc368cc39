#pragma once
// fw::TextArea: a multi-line text area with styled text. TextFont, TextSize,
// Bold, Italic, Underline and TextColor apply to the whole text; the Sel...
// properties to the selection. SelStart and SelLength count characters from 0;
// text put in through SelText takes the style of the first character it
// replaces. Tab moves the focus unless AcceptTabs. LimitText 0 means no limit.
#include "TextControl.h"
#include "framework/core/StyledText.h"

class QTextEdit;
class QTextCharFormat;

namespace fw {

class TextArea : public TextControl {
public:
    explicit TextArea(ControlParent parent);

    String Text() const;
    void Text(const String& text);
    Integer SelStart() const;
    void SelStart(Integer v);
    Integer SelLength() const;
    void SelLength(Integer v);
    String SelText() const;
    void SelText(const String& text);

    // The whole text with its style runs and paragraph alignments. A run's
    // empty Font and Size 0 stand for the area's own font and size.
    fw::StyledText StyledText() const;
    void StyledText(const fw::StyledText& text);

    Boolean SelBold() const;
    void SelBold(Boolean v);
    Boolean SelItalic() const;
    void SelItalic(Boolean v);
    Boolean SelUnderline() const;
    void SelUnderline(Boolean v);
    Double SelTextSize() const;
    void SelTextSize(Double v);
    String SelTextFont() const;
    void SelTextFont(const String& name);
    Color SelTextColor() const;
    void SelTextColor(Color c);

    Integer LimitText() const { return m_limit; }
    void LimitText(Integer v);
    Boolean ReadOnly() const;
    void ReadOnly(Boolean v);
    Boolean AcceptTabs() const { return m_acceptTabs; }
    void AcceptTabs(Boolean v);
    Boolean MultiLine() const { return m_multiLine; }
    void MultiLine(Boolean v);
    Boolean ScrollBarVertical() const;
    void ScrollBarVertical(Boolean v);
    // First visible line (0-based).
    Integer ScrollPosition() const;
    void ScrollPosition(Integer line);
    // The line (0-based) holding character `pos`.
    Integer LineNumAtCharPos(Integer pos) const;
    void BackColor(Color c);

    void SelectAll();
    void Copy();
    void Paste();

    // The text area's Qt editor (for spelling underlines and the like).
    QTextEdit* Editor() const;

    std::function<void()> TextChange;
    std::function<void()> SelChange;

protected:
    virtual void Event_TextChange();
    virtual void Event_SelChange();
    void ApplyFont() override;
    QWidget* InputWidget() const override;

private:
    void MergeSelection(const QTextCharFormat& f);
    QTextCharFormat SelectionFormat() const;
    void EnforceLimit();
    Integer m_limit = 0;
    Boolean m_acceptTabs = false, m_multiLine = true;
    bool m_enforcing = false;
};

} // namespace fw
