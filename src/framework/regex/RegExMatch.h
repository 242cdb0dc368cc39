#pragma once
// fw::RegExMatch: one match of a RegEx. Sub-expression 0 is the whole match;
// offsets are 0-based byte offsets into the searched text. A group that took
// no part in the match has start -1, length 0 and an empty text.
#include "framework/core/String.h"

#include <vector>

namespace fw {

class RegExMatch {
public:
    struct Span {
        Integer start = -1;
        Integer length = 0;
    };

    // `spans` holds one entry per group, the whole match first; `text` is a copy
    // of the target bytes from `textStart` on, covering every group that is set.
    RegExMatch(std::vector<Span> spans, std::string text, Integer textStart)
        : m_spans(std::move(spans)), m_text(std::move(text)), m_textStart(textStart) {}

    // Number of capture groups of the pattern, the whole match not counted.
    Integer SubExpressionCount() const { return static_cast<Integer>(m_spans.size()) - 1; }
    // Text of group i (0 = the whole match). Out of range -> OutOfBoundsException.
    String SubExpressionString(Integer i) const;
    Integer SubExpressionStartB(Integer i) const { return At(i).start; }
    Integer SubExpressionLengthB(Integer i) const { return At(i).length; }

private:
    friend class RegEx;
    RegExMatch() = default;
    const Span& At(Integer i) const;
    std::vector<Span> m_spans;
    std::string m_text;
    Integer m_textStart = 0;
};

} // namespace fw
