/*
 * Compiles a pattern with PCRE2 for UTF-8 subjects and searches with it. Compile builds a Compiled
 * bundle (code, match data, a match context with match, depth and heap limits, and a JIT stack
 * after a successful JIT compile) and reuses it until the pattern or options change. Search
 * compiles first, runs the JIT or the interpreter, and copies the offsets into a RegExMatch from
 * FreeMatch.
 */
#include "RegEx.h"

#include "framework/core/RuntimeException.h"

// Must precede the include to select PCRE2's 8-bit code-unit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>

namespace fw {

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* p) const { pcre2_code_free(p); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* p) const { pcre2_match_data_free(p); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* p) const { pcre2_match_context_free(p); }
};
struct JitStackDeleter {
    void operator()(pcre2_jit_stack* p) const { pcre2_jit_stack_free(p); }
};

String ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    // When PCRE2 has no message for the code, the number itself becomes the text.
    if (n < 0) return String("regular expression error ") + std::to_string(code);
    return String(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

UInt32 ConfigValue(uint32_t what, UInt32 fallback) {
    uint32_t v = 0;
    return pcre2_config(what, &v) >= 0 ? v : fallback;
}

// The JIT stack grows on demand up to this size; deeper patterns fail with
// an error instead of overrunning anything.
constexpr size_t kJitStackStart = 32 * 1024;
constexpr size_t kJitStackMax = 1024 * 1024;
// Interpreted matching keeps its backtracking frames on the heap; cap it well
// below PCRE2's own (very large) default.
constexpr UInt32 kHeapLimitCapKiB = 256 * 1024;

} // namespace

// Owns what one compilation produced; options is a copy that tells Compile whether to rebuild, and
// recycled with nextVictim backs FreeMatch.
struct RegEx::Compiled {
    RegExOptions options;
    std::unique_ptr<pcre2_code, CodeDeleter> code;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> context;
    std::unique_ptr<pcre2_jit_stack, JitStackDeleter> jitStack;
    uint32_t groupCount = 0;
    std::array<std::shared_ptr<RegExMatch>, 2> recycled;
    size_t nextVictim = 0;
    bool jit = false;
};

RegEx::RegEx() = default;
RegEx::~RegEx() = default;

UInt32 RegEx::MatchLimit() {
    return ConfigValue(PCRE2_CONFIG_MATCHLIMIT, 10000000);
}
UInt32 RegEx::DepthLimit() {
    return ConfigValue(PCRE2_CONFIG_DEPTHLIMIT, 10000000);
}
UInt32 RegEx::HeapLimitKiB() {
    // With the fallback of 20000000 KiB, for instance, the result is the cap, 262144 KiB.
    return std::min(ConfigValue(PCRE2_CONFIG_HEAPLIMIT, 20000000), kHeapLimitCapKiB);
}

void RegEx::Compile() {
    if (m_compiled && !m_patternChanged && m_compiled->options == m_options) return;
    // The old bundle is dropped first, so a pattern that fails to compile leaves none and each
    // later Search compiles and throws again.
    m_compiled.reset();
    m_patternChanged = false;

    // PCRE2_MATCH_INVALID_UTF lets subjects with invalid UTF-8 be searched instead of rejected.
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (!m_options.CaseSensitive()) flags |= PCRE2_CASELESS;
    if (m_options.DotMatchAll()) flags |= PCRE2_DOTALL;
    if (!m_options.Greedy()) flags |= PCRE2_UNGREEDY;
    if (!m_options.TreatTargetAsOneLine()) flags |= PCRE2_MULTILINE;

    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(m_pattern.data()), m_pattern.size(), flags, &error,
                      &errorOffset, nullptr));
    if (!code) throw RegExSearchPatternException(ErrorText(error), error);

    auto c = std::make_unique<Compiled>();
    c->options = m_options;
    // When JIT compilation fails the pattern still runs through the interpreter.
    c->jit = pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) == 0;
    c->matchData.reset(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    c->context.reset(pcre2_match_context_create(nullptr));
    if (!c->matchData || !c->context)
        throw OutOfMemoryException("Out of memory compiling a regular expression");
    pcre2_set_match_limit(c->context.get(), MatchLimit());
    pcre2_set_depth_limit(c->context.get(), DepthLimit());
    pcre2_set_heap_limit(c->context.get(), HeapLimitKiB());
    if (c->jit) {
        c->jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
        // If the stack cannot be created, the JIT keeps PCRE2's default one.
        if (c->jitStack) pcre2_jit_stack_assign(c->context.get(), nullptr, c->jitStack.get());
    }
    pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &c->groupCount);
    c->code = std::move(code);
    m_compiled = std::move(c);
}

Ref<RegExMatch> RegEx::Search(const String& target, Integer startByte) {
    Compile();
    Compiled& c = *m_compiled;
    // A negative start counts as 0; a start past the end means no match, while a start equal to
    // the size still allows an empty match there.
    size_t start = startByte < 0 ? 0 : static_cast<size_t>(startByte);
    if (start > target.size()) return nullptr;

    auto subject = reinterpret_cast<PCRE2_SPTR>(target.data());
    int rc = c.jit ? pcre2_jit_match(c.code.get(), subject, target.size(), start, 0, c.matchData.get(),
                                     c.context.get())
                   : pcre2_match(c.code.get(), subject, target.size(), start, 0, c.matchData.get(),
                                 c.context.get());
    if (rc == PCRE2_ERROR_NOMATCH) return nullptr;
    if (rc < 0) throw RegExException(ErrorText(rc), rc);

    const uint32_t pairs = pcre2_get_ovector_count(c.matchData.get());
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(c.matchData.get());
    std::shared_ptr<RegExMatch> m = FreeMatch(c);
    m->m_spans.assign(c.groupCount + 1, RegExMatch::Span{});
    PCRE2_SIZE lo = ov[0], hi = ov[1];
    // rc counts the pairs up to the highest group that was set; later groups stay unset.
    const uint32_t set = std::min<uint32_t>(static_cast<uint32_t>(rc), pairs);
    for (uint32_t i = 0; i < set; ++i) {
        if (ov[2 * i] == PCRE2_UNSET) continue;
        // A match can end before it starts; the span is then clamped to length 0.
        const PCRE2_SIZE end = std::max(ov[2 * i], ov[2 * i + 1]);
        m->m_spans[i] = {static_cast<Integer>(ov[2 * i]), static_cast<Integer>(end - ov[2 * i])};
        lo = std::min(lo, ov[2 * i]);
        hi = std::max(hi, end);
    }
    hi = std::max(lo, hi);
    // m_text covers the match and every set group, so a group outside the match still lies inside
    // it: "(?=(abc))a" on "xabc" matches 1..2 with group 1 at 1..4, giving m_text "abc" and
    // m_textStart 1.
    m->m_text.assign(target.data() + lo, hi - lo);
    m->m_textStart = static_cast<Integer>(lo);
    return m;
}

// Match objects are recycled once their callers have let go of them: a page
// walk makes thousands of matches, and allocating each one costs more than
// the search itself. Two are kept, since a caller usually still holds the
// previous match while it asks for the next.
std::shared_ptr<RegExMatch> RegEx::FreeMatch(Compiled& c) {
    for (auto& slot : c.recycled) {
        if (!slot) {
            slot.reset(new RegExMatch());
            return slot;
        }
        // A use count of 1 means only this cache holds the object, so no caller sees it
        // overwritten.
        if (slot.use_count() == 1) return slot;
    }
    // With both slots held by callers, one is replaced round-robin; the caller keeps its old
    // object, which just leaves the cache.
    auto& victim = c.recycled[c.nextVictim];
    c.nextVictim = (c.nextVictim + 1) % c.recycled.size();
    victim.reset(new RegExMatch());
    return victim;
}

} // namespace fw
