// Parsing one result page of about 100 KB: the check's own path (result
// pattern matches, URL decoding, title clean-up, own-site test; nothing
// stored) against libxml2's HTML parser and an XPath query for the result
// links, reading each link's address and text.
#include "BenchPage.h"

#include "checking/RankCheck.h"
#include "database/BuiltInEngines.h"
#include "preferences/Preferences.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

namespace {

// Every host hook is a no-op, so the check runs with no window; it reports a progress bar with
// maximum 0 and no selected engines.
struct NoHost : RankCheckHost {
    void AppendStatusLine(const fw::String&) override {}
    bool HasProgressBar() const override { return true; }
    void SetProgressMaximum(fw::Integer) override {}
    fw::Integer ProgressMaximum() const override { return 0; }
    void SetProgressValue(fw::Integer) override {}
    void EnableCheckNow(bool) override {}
    void EnablePreferencesButton(bool) override {}
    void EnableEngineList(bool) override {}
    std::vector<fw::Int64> SelectedEngineIds() override { return {}; }
    void CloseCheckWindow() override {}
};

void BM_CheckParsePage(benchmark::State& state) {
    // The test preferences are set up before the RankCheck is constructed.
    Preferences::TestSetup();
    NoHost host;
    RankCheck check(host);
    check.UrlToCheck = "http://www.example.com/";
    check.SetRegexForCurrentURL();
    QKeywords item;
    item.Content = fw::String(BenchResultPage());
    fw::RegEx re;
    const fw::String pattern(BuiltInEngines::kL);
    int results = 0, own = 0;
    for (auto _ : state) {
        // The counters are reset on every pass, so the check after the loop sees only the last
        // parse.
        results = own = 0;
        check.ScanPage(re, pattern, item,
                       [&](fw::Integer, const fw::String& url, const fw::String& title, bool o) {
                           benchmark::DoNotOptimize(url.data());
                           benchmark::DoNotOptimize(title.data());
                           ++results;
                           own += o;
                           return true;
                       });
    }
    // The page holds 100 results and exactly one on the checked site, so any other count means the
    // parse went wrong.
    if (results != 100 || own != 1) state.SkipWithError("wrong results");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(item.Content.size()));
}
BENCHMARK(BM_CheckParsePage)->Unit(benchmark::kMicrosecond);

void BM_Libxml2HtmlXPath(benchmark::State& state) {
    const std::string page = BenchResultPage();
    int results = 0;
    for (auto _ : state) {
        results = 0;
        // The parse is inside the loop, so every iteration builds a new document. The flags
        // silence errors and warnings and forbid network access.
        htmlDocPtr doc = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                                        HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
        xmlXPathObjectPtr links =
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>("//h3[@class='r']/a"), ctx);
        if (links && links->nodesetval) {
            for (int i = 0; i < links->nodesetval->nodeNr; ++i) {
                xmlNodePtr a = links->nodesetval->nodeTab[i];
                xmlChar* href = xmlGetProp(a, reinterpret_cast<const xmlChar*>("href"));
                xmlChar* text = xmlNodeGetContent(a);
                benchmark::DoNotOptimize(href);
                benchmark::DoNotOptimize(text);
                // Both strings are allocated by libxml2 and released with xmlFree.
                xmlFree(href);
                xmlFree(text);
                ++results;
            }
        }
        // The object, the context and the document are freed in the reverse order of their
        // creation.
        xmlXPathFreeObject(links);
        xmlXPathFreeContext(ctx);
        xmlFreeDoc(doc);
    }
    if (results != 100) state.SkipWithError("wrong results");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_Libxml2HtmlXPath)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The application object exists before any benchmark runs.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
