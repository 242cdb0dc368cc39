#pragma once
// fw::StyledText: text in style runs, split into paragraphs at "\n", each
// paragraph with an alignment. RTFData reads and writes the text as an RTF
// document (fonts, sizes, colours, bold, italic, underline, alignment and
// Unicode characters); reading never fails: what it cannot understand it
// skips, and data that is not RTF at all is taken as plain text.
// Character positions are 0-based and count characters, not bytes.
#include "StyleRun.h"

#include <vector>

namespace fw {

class StyledText {
public:
    enum Alignment : Integer { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    String Text() const;
    // Replaces the whole text; it takes the style of the first run.
    void Text(const String& text);

    String RTFData() const;
    void RTFData(const String& rtf);

    Integer StyleRunCount() const { return static_cast<Integer>(m_runs.size()); }
    // A copy of the run; OutOfBoundsException outside 0...StyleRunCount-1.
    fw::StyleRun StyleRun(Integer index) const;
    // Character position of the run's first character.
    Integer StyleRunStart(Integer index) const;
    void AppendStyleRun(const fw::StyleRun& run);
    void InsertStyleRun(const fw::StyleRun& run, Integer index);
    void RemoveStyleRun(Integer index);

    Integer ParagraphCount() const;
    Integer ParagraphAlignment(Integer paragraph) const;
    void ParagraphAlignment(Integer paragraph, Integer alignment);

    // The style at a character position (the last character's past the end).
    fw::StyleRun StyleAt(Integer position) const;
    // Style changes over a character range.
    void Font(Integer start, Integer length, const String& font);
    void Size(Integer start, Integer length, Integer size);
    void Bold(Integer start, Integer length, Boolean value);
    void Italic(Integer start, Integer length, Boolean value);
    void Underline(Integer start, Integer length, Boolean value);
    void TextColor(Integer start, Integer length, fw::Color color);
    // Replaces a character range; the new text takes the style of the first
    // replaced character (or of the character before an insertion point).
    void Replace(Integer start, Integer length, const String& text);

private:
    // Index of the run that starts at `position`, splitting a run there.
    size_t SplitAt(Integer position);
    template <class F> void ApplyStyle(Integer start, Integer length, F change);
    void Normalise();
    void InsertRunAt(size_t index, const fw::StyleRun& run);

    std::vector<fw::StyleRun> m_runs;
    std::vector<Integer> m_alignments; // by paragraph; missing entries are AlignDefault
};

} // namespace fw
