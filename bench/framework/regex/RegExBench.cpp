// Searching a 1 MB result page for every result, through fw::RegEx and through
// raw pcre2_jit_match with the same pattern and options.
#include "framework/regex/RegEx.h"

// This must be defined before pcre2.h is included, to select the 8-bit code-unit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Group 1 captures the href value, and group 2 lazily captures the link text up to the first
// following </a></h3>.
const char* kPattern = R"re(<h3 class="r"><a href="([^"]+)"[^>]*>(.*?)</a></h3>)re";

const std::string& Page() {
    // The page is built once on first use. Result blocks are appended until it reaches 1 MiB, so
    // it ends somewhat past that size.
    static const std::string page = [] {
        std::string s = "<html><head><title>results</title></head><body>\n";
        for (int i = 0; s.size() < 1024 * 1024; ++i) {
            // Each block contains exactly one h3 link of class "r", so the match count equals the
            // number of blocks appended.
            s += "<div class=\"g\"><h3 class=\"r\"><a href=\"http://www.site-" + std::to_string(i) +
                 ".example/page/" + std::to_string(i * 7) + ".html\" onmousedown=\"track(" +
                 std::to_string(i) + ")\">Result <b>number</b> " + std::to_string(i) +
                 "</a></h3><div class=\"s\">Some descriptive snippet text for the result, with "
                 "several words and a date, Mar 3, 2009 ... and more text that pads the "
                 "page the way real snippets do.</div></div>\n";
        }
        s += "</body></html>\n";
        return s;
    }();
    return page;
}

void BM_FwRegExAllResults(benchmark::State& state) {
    // The page is copied into an fw::String once, outside the timed loop.
    const fw::String page(Page());
    fw::RegEx re;
    re.SearchPattern(kPattern);
    re.Options().DotMatchAll(true);
    int64_t found = 0;
    for (auto _ : state) {
        fw::Integer pos = 0;
        while (auto m = re.Search(page, pos)) {
            ++found;
            fw::String url = m->SubExpressionString(1);
            benchmark::DoNotOptimize(url.size());
            // The next search starts one byte past the whole match: its start plus its length in
            // group 0.
            pos = m->SubExpressionStartB(0) + m->SubExpressionLengthB(0);
        }
    }
    // found accumulates over all iterations, so dividing by the iteration count gives the matches
    // per page.
    state.counters["matches"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Page().size()));
}
BENCHMARK(BM_FwRegExAllResults)->Unit(benchmark::kMillisecond);

// Arg 1 runs with a match context carrying a match limit, as fw::RegEx does.
void BM_RawPcre2JitAllResults(benchmark::State& state) {
    const std::string& page = Page();
    int err = 0;
    PCRE2_SIZE off = 0;
    // The pattern is compiled once, before timing, with the UTF, invalid-UTF, caseless and dot-all
    // options.
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                                     PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_CASELESS | PCRE2_DOTALL,
                                     &err, &off, nullptr);
    // pcre2_jit_match requires JIT-compiled code, so the pattern is JIT-compiled here.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    // The match data is sized from the pattern's capture groups and reused for every match.
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code, nullptr);
    // With Arg 0 the context is null, so the match runs with pcre2's default limits.
    pcre2_match_context* ctx = state.range(0) ? pcre2_match_context_create(nullptr) : nullptr;
    if (ctx) pcre2_set_match_limit(ctx, 10000000);
    int64_t found = 0;
    for (auto _ : state) {
        PCRE2_SIZE pos = 0;
        while (pcre2_jit_match(code, reinterpret_cast<PCRE2_SPTR>(page.data()), page.size(), pos, 0, md,
                               ctx) > 0) {
            ++found;
            // The ovector holds pairs of offsets: ov[0] and ov[1] bound the whole match, and ov[2]
            // and ov[3] bound group 1.
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
            std::string url(page.data() + ov[2], ov[3] - ov[2]);
            benchmark::DoNotOptimize(url.size());
            // The search resumes at the end of the match; the loop stops once pcre2_jit_match
            // returns a non-positive result.
            pos = ov[1];
        }
    }
    pcre2_match_data_free(md);
    pcre2_code_free(code);
    state.counters["matches"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_RawPcre2JitAllResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main for this program.
BENCHMARK_MAIN();
