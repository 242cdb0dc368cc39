/*
 * Keeps styled text as an ordered list of runs, each holding its text and one style, plus a list
 * of alignments indexed by paragraph, where a paragraph's index is the number of "\n" characters
 * before it. Edits that add or remove runs go through InsertRunAt or RemoveStyleRun, which shift
 * the alignment list so each entry stays with its paragraph. Range styling and Replace first cut
 * runs at both ends of the range with SplitAt, then edit whole runs, then call Normalise to drop
 * empty runs and merge neighbours that have the same style.
 */
#include "StyledText.h"

#include "RTFCodec.h"
#include "RuntimeException.h"

#include <algorithm>

namespace fw {

namespace {
// Counts "\n" bytes, which is the number of paragraph breaks a run adds; ParagraphCount and all
// alignment shifting rely on this count.
Integer Breaks(const String& s) {
    return static_cast<Integer>(std::count(s.str().begin(), s.str().end(), '\n'));
}
} // namespace

String StyledText::Text() const {
    String out;
    for (const fw::StyleRun& r : m_runs)
        out += r.Text;
    return out;
}

void StyledText::Text(const String& text) {
    // The single new run keeps the first run's style, or the default style when there are no runs;
    // an empty text leaves no runs at all.
    fw::StyleRun style = m_runs.empty() ? fw::StyleRun() : m_runs.front();
    style.Text = ReplaceLineEndings(text, "\n");
    m_runs.clear();
    if (!style.Text.empty()) m_runs.push_back(std::move(style));
    // Alignments of paragraphs that still exist are kept and the rest are dropped, so replacing
    // "a\nb\nc" (three entries) with "x" keeps only the first entry.
    m_alignments.resize(std::min<size_t>(m_alignments.size(), static_cast<size_t>(ParagraphCount())));
}

String StyledText::RTFData() const {
    rtf::Document doc{m_runs, m_alignments};
    // Pads the copy so the writer gets one alignment per paragraph, with missing entries as
    // AlignDefault.
    doc.alignments.resize(static_cast<size_t>(ParagraphCount()), AlignDefault);
    return String(rtf::Write(doc));
}

void StyledText::RTFData(const String& rtf) {
    // Runs and alignments are replaced wholesale by what the reader returns, without Normalise.
    rtf::Document doc = rtf::Read(rtf.str());
    m_runs = std::move(doc.runs);
    m_alignments = std::move(doc.alignments);
}

fw::StyleRun StyledText::StyleRun(Integer index) const {
    if (index < 0 || index >= StyleRunCount()) throw OutOfBoundsException("Style run index out of bounds");
    return m_runs[static_cast<size_t>(index)];
}

Integer StyledText::StyleRunStart(Integer index) const {
    if (index < 0 || index >= StyleRunCount()) throw OutOfBoundsException("Style run index out of bounds");
    Integer pos = 0;
    for (Integer i = 0; i < index; ++i)
        pos += Len(m_runs[static_cast<size_t>(i)].Text);
    return pos;
}

void StyledText::InsertRunAt(size_t index, const fw::StyleRun& run) {
    // Paragraph alignments after the insertion point move with their paragraphs.
    Integer before = 0;
    // before is the index of the paragraph the new run starts in, that is, the breaks in all
    // earlier runs.
    for (size_t i = 0; i < index; ++i)
        before += Breaks(m_runs[i].Text);
    const Integer added = Breaks(run.Text);
    // Each break in the new run opens a paragraph right after paragraph before; the new paragraphs
    // copy its alignment and later entries move up. Example: runs "a\n","b" with [2,3]; inserting
    // "x\ny\n" at run 1 gives before 1, added 2, and [2,3,3,3] for "a","x","y","b". When paragraph
    // before has no entry, no later paragraph has one either, so nothing needs shifting.
    if (added > 0 && static_cast<size_t>(before) < m_alignments.size())
        m_alignments.insert(m_alignments.begin() + before + 1, static_cast<size_t>(added),
                            m_alignments[static_cast<size_t>(before)]);
    fw::StyleRun copy = run;
    copy.Text = ReplaceLineEndings(run.Text, "\n");
    m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(index), std::move(copy));
}

void StyledText::AppendStyleRun(const fw::StyleRun& run) {
    InsertRunAt(m_runs.size(), run);
}

void StyledText::InsertStyleRun(const fw::StyleRun& run, Integer index) {
    // An index equal to StyleRunCount is allowed and appends.
    if (index < 0 || index > StyleRunCount()) throw OutOfBoundsException("Style run index out of bounds");
    InsertRunAt(static_cast<size_t>(index), run);
}

void StyledText::RemoveStyleRun(Integer index) {
    if (index < 0 || index >= StyleRunCount()) throw OutOfBoundsException("Style run index out of bounds");
    Integer before = 0;
    for (Integer i = 0; i < index; ++i)
        before += Breaks(m_runs[static_cast<size_t>(i)].Text);
    const Integer removed = Breaks(m_runs[static_cast<size_t>(index)].Text);
    // Paragraphs that began inside the removed run lose their entries, clipped to the vector's
    // end, and the paragraph it starts in keeps its entry. Example: runs "a\n","x\ny\n","b" with
    // [2,3,3,3]; removing run 1 erases entries 2 and 3, leaving [2,3].
    const auto from = static_cast<size_t>(before) + 1;
    if (from < m_alignments.size())
        m_alignments.erase(m_alignments.begin() + static_cast<std::ptrdiff_t>(from),
                           m_alignments.begin() +
                               static_cast<std::ptrdiff_t>(std::min(m_alignments.size(), from + removed)));
    m_runs.erase(m_runs.begin() + index);
}

Integer StyledText::ParagraphCount() const {
    // One more paragraph than breaks, so empty text still has one paragraph.
    Integer n = 1;
    for (const fw::StyleRun& r : m_runs)
        n += Breaks(r.Text);
    return n;
}

Integer StyledText::ParagraphAlignment(Integer paragraph) const {
    if (paragraph < 0 || paragraph >= ParagraphCount())
        throw OutOfBoundsException("Paragraph index out of bounds");
    return static_cast<size_t>(paragraph) < m_alignments.size() ? m_alignments[static_cast<size_t>(paragraph)]
                                                                : AlignDefault;
}

void StyledText::ParagraphAlignment(Integer paragraph, Integer alignment) {
    if (paragraph < 0 || paragraph >= ParagraphCount())
        throw OutOfBoundsException("Paragraph index out of bounds");
    if (static_cast<size_t>(paragraph) >= m_alignments.size())
        m_alignments.resize(static_cast<size_t>(paragraph) + 1, AlignDefault);
    // Clamped to the enum's range, so 7 stores AlignRight and -1 stores AlignDefault.
    m_alignments[static_cast<size_t>(paragraph)] = std::clamp<Integer>(alignment, AlignDefault, AlignRight);
}

fw::StyleRun StyledText::StyleAt(Integer position) const {
    fw::StyleRun style;
    Integer pos = 0;
    // Stops at the first run that ends after position; past the end the last run's style is kept,
    // and with no runs the default style is returned. Example: for runs "ab","cd", positions 2 and
    // 9 both give the second run.
    for (const fw::StyleRun& r : m_runs) {
        style = r;
        pos += Len(r.Text);
        if (position < pos) break;
    }
    style.Text = String();
    return style;
}

size_t StyledText::SplitAt(Integer position) {
    Integer pos = 0;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        // A position at or before this run's start needs no cut; a negative position gives 0.
        if (position <= pos) return i;
        const Integer len = Len(m_runs[i].Text);
        // The position falls inside run i, so the run is cut there and its tail becomes run i+1.
        // Example: runs "abc","de", position 4: pos is 3 at run 1 and 4 < 5, so "de" becomes
        // "d","e" and 2 is returned.
        if (position < pos + len) {
            fw::StyleRun tail = m_runs[i];
            tail.Text = Mid(m_runs[i].Text, position - pos + 1);
            m_runs[i].Text = Left(m_runs[i].Text, position - pos);
            m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        pos += len;
    }
    // A position at or past the end gives the run count.
    return m_runs.size();
}

template <class F> void StyledText::ApplyStyle(Integer start, Integer length, F change) {
    // start is clamped before the length test; a start past the end makes both cuts return the run
    // count, so nothing changes.
    start = std::max(start, 0);
    if (length <= 0) return;
    // Cutting at start first keeps first valid, since the second cut only inserts after it;
    // [first,last) is then exactly the runs inside the range.
    const size_t first = SplitAt(start);
    const size_t last = SplitAt(start + length);
    for (size_t i = first; i < last; ++i)
        change(m_runs[i]);
    // Merging leaves the "\n" count unchanged, so alignments need no update.
    Normalise();
}

void StyledText::Font(Integer start, Integer length, const String& font) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.Font = font; });
}
void StyledText::Size(Integer start, Integer length, Integer size) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.Size = size; });
}
void StyledText::Bold(Integer start, Integer length, Boolean value) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.Bold = value; });
}
void StyledText::Italic(Integer start, Integer length, Boolean value) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.Italic = value; });
}
void StyledText::Underline(Integer start, Integer length, Boolean value) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.Underline = value; });
}
void StyledText::TextColor(Integer start, Integer length, fw::Color color) {
    ApplyStyle(start, length, [&](fw::StyleRun& r) { r.TextColor = color; });
}

void StyledText::Replace(Integer start, Integer length, const String& text) {
    start = std::max(start, 0);
    length = std::max(length, 0);
    // A deletion, or an edit at position 0, takes the first replaced character's style; a pure
    // insertion takes the style of the character before it.
    fw::StyleRun style = StyleAt(length > 0 || start == 0 ? start : start - 1);
    const size_t first = SplitAt(start);
    const size_t last = SplitAt(start + length);
    // Removes runs from the back so the remaining indices stay valid. Example: "abcdef" in one run
    // with Replace(2,2,"XY") is cut into "ab","cd","ef", "cd" is removed, "XY" is inserted at 1,
    // and Normalise merges all three into "abXYef".
    for (size_t i = last; i > first; --i)
        RemoveStyleRun(static_cast<Integer>(i - 1));
    if (!text.empty()) {
        style.Text = text;
        InsertRunAt(first, style);
    }
    Normalise();
}

void StyledText::Normalise() {
    std::vector<fw::StyleRun> runs;
    // Empty runs are dropped, and a run whose style matches the last kept run is appended to it.
    for (fw::StyleRun& r : m_runs) {
        if (r.Text.empty()) continue;
        if (!runs.empty() && runs.back().SameStyle(r))
            runs.back().Text += r.Text;
        else
            runs.push_back(std::move(r));
    }
    m_runs = std::move(runs);
}

} // namespace fw
