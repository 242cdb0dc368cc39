/*
 * Bounds-checked group lookup and group text taken from the match's own copy of the target.
 */
#include "RegExMatch.h"

#include "framework/core/RuntimeException.h"

namespace fw {

const RegExMatch::Span& RegExMatch::At(Integer i) const {
    if (i < 0 || i >= static_cast<Integer>(m_spans.size()))
        throw OutOfBoundsException("Sub-expression " + std::to_string(i) + " does not exist");
    return m_spans[static_cast<size_t>(i)];
}

String RegExMatch::SubExpressionString(Integer i) const {
    const Span& s = At(i);
    if (s.start < 0) return String();
    // Spans count from the target's start but m_text begins at m_textStart, hence the rebase.
    return String(m_text.data() + (s.start - m_textStart), static_cast<size_t>(s.length));
}

} // namespace fw
