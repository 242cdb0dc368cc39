// The pieces of a rank check that need no network: URL templates, charsets,
// the site pattern, plain text out of HTML titles and the parser's page queue.
#include "checking/RankCheck.h"
#include "checking/SESocket.h"
#include "checking/SitePattern.h"
#include "checking/ThreadParseSEResult.h"
#include "pluginkit/HTMLTextMBS.h"
#include "preferences/Preferences.h"
#include "support/ProductInfo.h"

#include "CheckTestSupport.h"

#include "framework/core/Encodings.h"

#include <gtest/gtest.h>

namespace {

// Each row fills one template and compares the whole result. The rows show what each token
// becomes. [^0] is the form-encoded keyword, [^3] is position + 1, [^4] is the position, and [^6]
// is position / 10 + 1 without rounding (5 gives 1.5, 20 gives 3). [^2] and [^7] follow maxResults
// but stop at 100 and 50 (200 gives 100 and 50, 30 gives 30 and 30). [^1] gives 10 here, and [^8]
// gives 0 at position 0 but 11 at position 10. A token is filled only at its first occurrence, so
// a repeat stays literal.
TEST(URLTemplate, PlaceholdersFilledOncePerToken) {
    struct Case {
        const char* templ;
        const char* keyword;
        int position, maxResults;
        const char* expected;
    };
    // The [^YID] and [^BID] rows take their values from ProductInfo's current ids.
    // APIIdsAreSettings changes those ids and then puts back the defaults that these rows expect.
    const Case cases[] = {
        {"/search?hl=da&q=[^0]&start=[^4]", "red shoes", 0, 50, "/search?hl=da&q=red+shoes&start=0"},
        {"/ws?appid=[^YID]&query=[^0]&results=[^2]&region=se&start=[^3]", "red shoes", 0, 50,
         "/ws?appid=Hm4kPw7Rt_Zq9Lx2Cv81.75Nd_bgYe3HsUa6JfKo0WiQnDrTcE8GlVyBp5XuMz--&query=red+shoes&results="
         "50&"
         "region=se&start=1"},
        {"/x?Appid=[^BID]&web.count=[^7]&web.offset=[^8]", "a", 0, 50,
         "/x?Appid=7C1E3A9D5F2B8E4A6C0D1F3B5A7E9C2D4F6A8B0E&web.count=50&web.offset=0"},
        {"[^0] [^0]", "k", 0, 50, "k [^0]"},
        {"[^1]|[^2]|[^7]", "k", 0, 200, "10|100|50"},
        {"[^2]|[^7]", "k", 0, 30, "30|30"},
        {"[^3]|[^4]|[^6]|[^8]", "k", 0, 50, "1|0|1|0"},
        {"[^3]|[^4]|[^6]|[^8]", "k", 10, 50, "11|10|2|11"},
        {"[^6]|[^6]", "k", 5, 50, "1.5|[^6]"},
        {"[^6]", "k", 20, 50, "3"},
        {"/no/tokens", "k", 0, 50, "/no/tokens"},
        // Keywords are form-encoded: they reach the engine as the same query.
        {"q=[^0]", "AT&T c++ 50% #1", 0, 50, "q=AT%26T+c%2B%2B+50%25+%231"},
        {"q=[^0]", "caf\xC3\xA9 \xF0\x9F\x91\x9F", 0, 50, "q=caf%C3%A9+%F0%9F%91%9F"},
        {"q=[^0]", "a-b.c_d~e", 0, 50, "q=a-b.c_d~e"},
    };
    // The template and the keyword go out with a failure, so a failing row can be told apart from
    // the others.
    for (const Case& c : cases)
        EXPECT_EQ(SESocket::FillTemplate(c.templ, c.keyword, c.position, c.maxResults).str(), c.expected)
            << c.templ << " / " << c.keyword;
}

// Setting the YID id changes what the very next fill writes, so the id is read when the template
// is filled. ResetToDefaults then brings the defaults back, and the BID row confirms that the
// default constant is what gets filled.
TEST(URLTemplate, APIIdsAreSettings) {
    ProductInfo::SearchAPIIdYID("other-id");
    EXPECT_EQ(SESocket::FillTemplate("a=[^YID]", "k", 0, 50).str(), "a=other-id");
    ProductInfo::ResetToDefaults();
    EXPECT_EQ(SESocket::FillTemplate("a=[^BID]", "k", 0, 50).str(),
              "a=" + std::string(ProductInfo::kDefaultSearchAPIIdBID));
}

// PageText reads the charset parameter from the Content-Type value, quoted or not and in either
// letter case, and turns the bytes into UTF-8. In the windows-1252 row, 0x93 and 0x94 become the
// curly quotes U+201C and U+201D.
TEST(PageCharset, ConvertedToUTF8ByTheContentType) {
    struct Case {
        const char* contentType;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"text/html; charset=windows-1252", "caf\xE9 \x93q\x94", "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"text/html; charset=ISO-8859-1", "caf\xE9", "caf\xC3\xA9"},
        {"text/html; charset=\"iso-8859-1\"", "caf\xE9", "caf\xC3\xA9"},
        {"text/html; charset=utf-8", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"text/html", "caf\xC3\xA9", "caf\xC3\xA9"},                // no "=": UTF-8 as it is
        {"text/html; charset=x-no-such-set", "caf\xE9", "caf\xE9"}, // unknown: UTF-8, bytes kept
        {"text/html; charset=utf-8", "bad \xFF\xFE bytes", "bad \xFF\xFE bytes"}, // invalid UTF-8 kept
        {"", "raw \xE9", "raw \xE9"}, // no header: bytes unchanged
    };
    // str() hands the bytes back, so each expectation is compared byte for byte, including the
    // invalid bytes that the last rows keep.
    for (const Case& c : cases)
        EXPECT_EQ(SESocket::PageText(c.contentType, fw::String(c.bytes)).str(), c.expected) << c.contentType;
}

// With www treatment the pattern is anchored at the start and allows up to three w's and any dots
// before the host, which covers a bare host and www alike. The path is kept without its trailing
// slash. Without www treatment there is no ^ anchor, and the scheme part appears only when the URL
// had one. Dots and regex metacharacters are escaped. An upper-case scheme is accepted, but the
// host keeps its case.
TEST(SitePatternTest, BuiltFromTheSiteURL) {
    struct Case {
        const char* url;
        bool www, exact;
        const char* pattern;
        bool badFormat;
    };
    // Suffix added for an exact match: any run of slashes, then at most one index or main page
    // with one of the listed extensions, then the end of the string.
    const std::string exact = "\\/*((index|main)\\.(html|php|shtml|htm|asp|aspx))*$";
    const Case cases[] = {
        {"http://example.com/", true, false, "^http[s]?://w{0,3}\\.*example\\.com", false},
        {"http://www.example.com", true, false, "^http[s]?://w{0,3}\\.*example\\.com", false},
        {"https://example.com/shop/", true, false, "^http[s]?://w{0,3}\\.*example\\.com/shop", false},
        {"http://example.com/", false, false, "http[s]?://example\\.com", false},
        {"example.com", false, false, "example\\.com", false},
        {"example.com", true, true, "example.com", true},
        {"http://example.com/page?id=1+(a)[b]", true, false,
         "^http[s]?://w{0,3}\\.*example\\.com/page\\?id=1\\+\\(a\\)\\[b\\]", false},
        {"HTTP://WWW.Example.com/", true, false, "^http[s]?://w{0,3}\\.*Example\\.com", false},
    };
    for (const Case& c : cases) {
        bool bad = false;
        // The exact suffix is expected only when an exact match is asked for and the URL parsed. A
        // scheme-less URL under www and exact matching comes back unescaped with bad set, as the
        // sixth row shows.
        EXPECT_EQ(SitePattern::Build(c.url, c.www, c.exact, bad).str(),
                  std::string(c.pattern) + (c.exact && !c.badFormat ? exact : ""))
            << c.url;
        EXPECT_EQ(bad, c.badFormat) << c.url;
    }
}

// The pattern here is picked through RankCheck, so the Treat_WWW and Exact_URL_Match preferences
// decide it. Matching ignores letter case, as the upper-case row shows. shop.example.com fails
// because only w's and dots may stand between the scheme and the host. Under an exact match,
// //main.php still counts because the suffix allows a run of slashes.
TEST(SitePatternTest, OwnSiteRecognised) {
    struct Case {
        const char* site;
        bool www, exact;
        const char* result;
        bool own;
    };
    const Case cases[] = {
        {"http://example.com", true, false, "http://example.com/page.html", true},
        {"http://example.com", true, false, "https://www.example.com/", true},
        {"http://example.com", true, false, "http://ww.example.com/", true},
        {"http://example.com", true, false, "http://example.com.au/", false},
        {"http://example.com", true, false, "http://example.community.org/", true},
        {"http://example.com", true, false, "http://shop.example.com/", false},
        {"http://example.com", true, false, "HTTP://EXAMPLE.COM/", true},
        {"http://example.com", true, false, "http://examplexcom/", false}, // the dot is a dot
        {"http://example.com", true, true, "http://www.example.com/", true},
        {"http://example.com", true, true, "http://example.com/index.html", true},
        {"http://example.com", true, true, "http://example.com//main.php", true},
        {"http://example.com", true, true, "http://example.com/about.html", false},
        {"http://example.com", true, true, "http://example.com.au", false},
        {"http://example.com/", false, false, "https://example.com/x", true},
        {"http://example.com/", false, false, "http://www.example.com/", false},
        {"http://example.com/page?id=1", true, false, "http://example.com/page?id=1", true},
        {"http://example.com/page?id=1", true, false, "http://example.com/pagid=1", false},
        {"http://example.com/a+b(c)", true, false, "http://www.example.com/a+b(c)/d", true},
        {"http://example.com/[x]", true, false, "http://example.com/[x]", true},
    };
    // EnsureApp creates one QApplication on its first call and returns that same one afterwards.
    checktest::EnsureApp();
    for (const Case& c : cases) {
        // Preferences are set up again for each case, so each row sees only its own two values.
        Preferences::TestSetup();
        Preferences::SetBooleanValue("Treat_WWW", c.www);
        Preferences::SetBooleanValue("Exact_URL_Match", c.exact);
        // RankCheck takes a host by reference. This one does nothing, so only the pattern and the
        // match are under test.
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
        } host;
        RankCheck check(host);
        check.UrlToCheck = c.site;
        check.SetRegexForCurrentURL();
        EXPECT_EQ(check.UrlIsOurs(c.result), c.own)
            << c.site << " " << c.result << " " << check.URLRegex.str();
    }
    // Puts the preferences back for the tests that follow.
    Preferences::Reset();
}

// The whole URL is percent-decoded. A decoded sequence that is valid UTF-8 is kept as it is;
// otherwise the bytes are read as Windows-1252, so %E9 becomes é (C3 A9). A malformed escape such
// as %zz leaves the text untouched, and + is not turned into a space. Bytes that fit neither
// reading still give valid UTF-8.
TEST(ResultURL, PercentDecodedAsUTF8OrWindows1252) {
    EXPECT_EQ(RankCheck::DecodeResultURL("http%3A%2F%2Fexample.com%2Fcaf%C3%A9").str(),
              "http://example.com/caf\xC3\xA9");
    EXPECT_EQ(RankCheck::DecodeResultURL("http://example.com/caf%E9").str(),
              "http://example.com/caf\xC3\xA9");
    EXPECT_EQ(RankCheck::DecodeResultURL("a+b%zz").str(), "a+b%zz");
    EXPECT_TRUE(fw::IsValidUTF8(RankCheck::DecodeResultURL("%FF%FE%80")));
}

// RemoveHTMLTagsMBS drops whole tags and comments, including a comment's contents, but keeps a
// lone < or > and an unclosed tag as text. DecodingFromHTMLMBS then handles named, decimal and hex
// references (x or X). Zero, a surrogate or an out-of-range code point becomes U+FFFD. A reference
// without its semicolon, an unknown name or an empty number is kept literally.
TEST(HTMLText, TagsRemovedAndEntitiesDecoded) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<b>Red</b> &amp; <em>Shoes</em>", "Red & Shoes"},
        {"The &quot;best&quot; shoes", "The \"best\" shoes"},
        {"caf&eacute; &#233; &#xE9; &#XE9;", "caf\xC3\xA9 \xC3\xA9 \xC3\xA9 \xC3\xA9"},
        {"&nbsp;&copy;&euro;&hellip;", "\xC2\xA0\xC2\xA9\xE2\x82\xAC\xE2\x80\xA6"},
        {"&#128095;", "\xF0\x9F\x91\x9F"},
        {"&#0; &#xD800; &#99999999;", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"AT&T &amp &unknown; &#; &#x;", "AT&T &amp &unknown; &#; &#x;"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"a <!-- <b>hidden</b> --> b", "a  b"},
        {"cut <b class=\"x", "cut <b class=\"x"},
        {"<a href=\"x\">link</a><br/>end", "linkend"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pluginkit::DecodingFromHTMLMBS(pluginkit::RemoveHTMLTagsMBS(c.html)).str(), c.text)
            << c.html;
    // Tags come off before entities are decoded: an encoded tag stays text.
    EXPECT_EQ(pluginkit::DecodingFromHTMLMBS(pluginkit::RemoveHTMLTagsMBS("&lt;b&gt;x")).str(), "<b>x");
}

// Three items go in with positions 1 to 3. RunEvent drains the queue in a loop, so a single run
// takes all three, newest first. runs == 1 shows that three AddQueue calls started the thread only
// once. The yield inside the loop lets the adding flow interleave with the drain.
TEST(ParserQueue, NewestFirstAndOneStart) {
    checktest::EnsureApp();
    ThreadParseSEResult parser;
    int runs = 0;
    std::vector<int> taken;
    parser.RunEvent = [&] {
        ++runs;
        while (auto item = parser.NextQueue()) {
            taken.push_back(item->Position);
            fw::Thread::YieldToNext();
        }
    };
    for (int p : {1, 2, 3}) {
        auto item = std::make_shared<QKeywords>();
        item->Position = p;
        parser.AddQueue(item);
    }
    // WaitFor keeps the event loop turning until the parser thread has finished, so runs and taken
    // are final when they are checked.
    ASSERT_TRUE(checktest::WaitFor([&] { return parser.State() == fw::Thread::NotRunning; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(taken, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(parser.NextQueue(), nullptr);
    // A default QKeywords starts at position 0 with empty content.
    const QKeywords fresh;
    EXPECT_EQ(fresh.Position, 0);
    EXPECT_TRUE(fresh.Content.empty());
}

} // namespace
