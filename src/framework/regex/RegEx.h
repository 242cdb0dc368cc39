#pragma once
// fw::RegEx: a PCRE2 regular expression (UTF-8, compiled with JIT when the
// platform has it). Pages from the network are raw bytes, so invalid UTF-8 in
// the target never fails a search; it simply cannot be part of a match.
//
// The pattern is compiled lazily, on the first search after the pattern or the
// options changed. A bad pattern raises RegExSearchPatternException with
// PCRE2's message. Matching is bounded: a pattern that exceeds the match,
// depth, heap or JIT-stack limit raises RegExException rather than hanging the
// application or answering "no match".
#include "RegExMatch.h"
#include "RegExOptions.h"
#include "framework/core/Ref.h"

#include <memory>

namespace fw {

class RegEx {
public:
    RegEx();
    ~RegEx();
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    const String& SearchPattern() const { return m_pattern; }
    void SearchPattern(const String& pattern) {
        m_pattern = pattern;
        m_patternChanged = true;
    }
    RegExOptions& Options() { return m_options; }
    const RegExOptions& Options() const { return m_options; }

    // First match at or after byte offset startByte (0-based; below 0 reads
    // as 0). Nil when nothing matches or startByte lies beyond the target.
    Ref<RegExMatch> Search(const String& target, Integer startByte = 0);

    // Compiles the current pattern now; raises RegExSearchPatternException.
    void Compile();

    // The limits every search runs with.
    static UInt32 MatchLimit();
    static UInt32 DepthLimit();
    static UInt32 HeapLimitKiB();

private:
    struct Compiled;
    static std::shared_ptr<RegExMatch> FreeMatch(Compiled& c);
    String m_pattern;
    RegExOptions m_options;
    bool m_patternChanged = true;
    std::unique_ptr<Compiled> m_compiled;
};

} // namespace fw
