/*
 * Checks small text helpers: quoting for SQL, and searches for the earlier of two needles or the
 * first character of a set. It also covers width-based truncation, id list joining and splitting,
 * and URL dissection. Rounding down, socket error texts, XML indenting and the exact debug lines
 * the URL helpers print are checked too. Positions from the search helpers are 1-based, with 0 or
 * -1 for not found depending on the helper.
 */
#include "support/Math.h"
#include "support/StringFunctions.h"
#include "support/StringUtils.h"
#include "support/XSLsamples.h"
#include "support/mServer.h"
#include "support/mURLs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

using fw::String;

TEST(StringUtils, SQLifyDoublesEveryQuote) {
    EXPECT_EQ(StringUtils::SQLify("O'Neil's").str(), "O''Neil''s");
    EXPECT_EQ(StringUtils::SQLify("plain text").str(), "plain text");
    // Each quote is doubled on its own, so two quotes become four.
    EXPECT_EQ(StringUtils::SQLify("''").str(), "''''");
}

TEST(StringFunctions, FindEitherAnswersTheEarlierHit) {
    // Positions are 1-based: the = at the fifth character wins over the space at the seventh.
    EXPECT_EQ(StringFunctions::FindEither("rank=5 and", " ", "=", 0), 5);
    EXPECT_EQ(StringFunctions::FindEither("rank >= 5", " ", "=", 0), 5);
    // Starting at 1 with neither needle present gives 0. A missing needle is ignored when the
    // other one is found, as in the last case.
    EXPECT_EQ(StringFunctions::FindEither("rank>5", " ", "=", 1), 0);
    EXPECT_EQ(StringFunctions::FindEither("a=b c", "x", "c", 0), 5);
}

TEST(StringFunctions, FindAnyCharacterGoesBySetOrder) {
    // "=" stands before ">" but ">" comes first in the set.
    EXPECT_EQ(StringFunctions::FindAnyCharacter("a=b>c", ">=<!", 0), 4);
    EXPECT_EQ(StringFunctions::FindAnyCharacter("rank ! 5", ">=<!", 0), 6);
    // Not found is -1 here, unlike FindEither's 0, and an empty set finds nothing.
    EXPECT_EQ(StringFunctions::FindAnyCharacter("rank 5", ">=<!", 0), -1);
    EXPECT_EQ(StringFunctions::FindAnyCharacter("rank", "", 0), -1);
}

TEST(StringFunctions, TruncStringCandidates) {
    auto tenPerChar = [](const String& s) { return 10.0 * fw::Len(s); };
    // Fits exactly: unchanged.
    EXPECT_EQ(StringFunctions::TruncString("abcdef", 60.0, false, tenPerChar).str(), "abcdef");
    // End: first candidate narrower than 55 is "ab..." (50).
    EXPECT_EQ(StringFunctions::TruncString("abcdefgh", 55.0, false, tenPerChar).str(), "ab...");
    // Middle: equal numbers of characters on both sides.
    EXPECT_EQ(StringFunctions::TruncString("abcdefghij", 75.0, true, tenPerChar).str(), "ab...ij");
    // At 31 only the bare ... (30 wide) fits. Middle mode keeps equal counts on each side, so the
    // next candidate, a...j at 50, is already too wide, and ab...ij at 70 fits only the earlier
    // limit of 75.
    EXPECT_EQ(StringFunctions::TruncString("abcdefghij", 31.0, true, tenPerChar).str(), "...");
    // Nothing narrow enough, and a single character too wide.
    EXPECT_EQ(StringFunctions::TruncString("abcdef", 30.0, false, tenPerChar).str(), "");
    // In the 30 case above, ... is exactly 30 wide and still refused, so a candidate must be
    // strictly narrower, while a whole text may match the limit exactly, as the 60 case shows. A
    // single character that is too wide gives an empty result as well.
    EXPECT_EQ(StringFunctions::TruncString("W", 5.0, true, tenPerChar).str(), "");
}

TEST(StringFunctions, GetStringWidthMeasuresInTheNamedFont) {
    int argc = 0;
    // Font metrics need a GUI application, made here for this test only.
    QGuiApplication app(argc, nullptr);
    double small = StringFunctions::GetStringWidth("Search Engines", "System", 10);
    double large = StringFunctions::GetStringWidth("Search Engines", "System", 20);
    EXPECT_GT(small, 20.0);
    // Twice the point size gives about twice the width, within 20 percent.
    EXPECT_NEAR(large, 2 * small, small * 0.2);
    EXPECT_EQ(StringFunctions::GetStringWidth("", "Arial", 12), 0.0);
    // This overload measures in the named font itself; its result must stay under 80 and end in
    // three points.
    String t = StringFunctions::TruncString("A rather long caption text", 80, false, "System", 12);
    EXPECT_LT(StringFunctions::GetStringWidth(t, "System", 12), 80.0);
    EXPECT_EQ(fw::Right(t, 3).str(), "...");
}

TEST(StringFunctions, IdListsKeepTheTrailingDelimiter) {
    using V = std::vector<fw::Int64>;
    // Each id is followed by the delimiter, the last one too, and an empty list gives an empty
    // text.
    EXPECT_EQ(StringFunctions::JoinInt64(V{3, 15, 7}, ",").str(), "3,15,7,");
    EXPECT_EQ(StringFunctions::JoinInt64(V{}, ",").str(), "");
    EXPECT_EQ(StringFunctions::JoinInt64(V{5}, ",").str(), "5,");
    // The third argument is a start index: 2 skips both ids of a two-item list, and 1 skips the
    // first of three.
    EXPECT_EQ(StringFunctions::JoinInt64(V{1, 2}, ",", 2).str(), "");
    EXPECT_EQ(StringFunctions::JoinInt64(V{1, 2, 3}, ";", 1).str(), "2;3;");
    // Splitting keeps the empty field after the trailing delimiter, which becomes an extra 0.
    EXPECT_EQ(StringFunctions::SplitInt64("3,15,7,", ","), (V{3, 15, 7, 0}));
    EXPECT_EQ(StringFunctions::SplitInt64("5,", ","), (V{5, 0}));
    // Only the given delimiter splits, so 2,3 is one field that reads as 2. Non-numeric fields
    // become 0, and 12.9abc reads only its leading digits, 12.
    EXPECT_EQ(StringFunctions::SplitInt64("1;2,3;", ";"), (V{1, 2, 0}));
    EXPECT_EQ(StringFunctions::SplitInt64("x,12.9abc,", ","), (V{0, 12, 0}));
    // The extra argument adds that many leading zeros, here two before the 4.
    EXPECT_EQ(StringFunctions::SplitInt64("4,", ",", 2), (V{0, 0, 4, 0}));
    // Ids beyond 2^53 survive the round trip exactly.
    V big{9007199254740993LL, 9223372036854775807LL};
    EXPECT_EQ(StringFunctions::SplitInt64(StringFunctions::JoinInt64(big, ","), ","),
              (V{9007199254740993LL, 9223372036854775807LL, 0}));
}

struct UrlCase {
    const char* url;
    const char* expected;
};

TEST(mURLs, GetDomainName) {
    for (UrlCase c : std::initializer_list<UrlCase>{
             {"http://www.example.com/dir/page.html", "example.com/"},
             {"http://www.example.com/dir/page.html?q=1&a=b.c", "example.com/"},
             {"https://www.example.com", "example.com"},
             {"http://", ""},
             {"www.example.com/path", ""},
             {"example.com", ""},
         })
        EXPECT_EQ(mURLs::GetDomainName(c.url).str(), c.expected) << c.url;
}

TEST(mURLs, GetDomainNoSubDomain) {
    // The leading label is dropped from shop.example.com and a.b.example.com, but example.co.uk is
    // kept whole, and a port stays attached.
    for (UrlCase c : std::initializer_list<UrlCase>{
             {"http://shop.example.com/x", "example.com"},
             {"https://shop.example.com/x", "example.com"},
             {"example.co.uk", "example.co.uk"},
             {"http://news.example.co.uk", "example.co.uk"},
             {"a.b.example.com", "b.example.com"},
             {"www.example.com:8080", "example.com:8080"},
             {"shop.example.com:8080", "example.com:8080"},
         })
        EXPECT_EQ(mURLs::GetDomainNoSubDomain(c.url).str(), c.expected) << c.url;
}

TEST(mURLs, PathSteps) {
    // The current name is the text after the last slash, query included. A trailing slash gives an
    // empty text, and a bare host gives the host.
    EXPECT_EQ(mURLs::GetCurrentDirectoryName("http://h.com/dir/page.html").str(), "page.html");
    EXPECT_EQ(mURLs::GetCurrentDirectoryName("http://h.com/dir/").str(), "");
    EXPECT_EQ(mURLs::GetCurrentDirectoryName("http://h.com").str(), "h.com");
    EXPECT_EQ(mURLs::GetCurrentDirectoryName("http://h.com/p?a=b").str(), "p?a=b");
    for (UrlCase c : std::initializer_list<UrlCase>{
             {"http://h.com/dir/page.html", "http://h.com/dir/"},
             {"http://h.com/dir/", "http://h.com/"},
             {"http://h.com", "http://"},
             {"http://h.com/", "http://"},
             {"http://", "http://"},
             {"nopath", ""},
         })
        EXPECT_EQ(mURLs::GoUpDirectory(c.url).str(), c.expected) << c.url;
    // A dotted host keeps scheme, host and one slash, and a host with no path stays without a
    // slash. A host without a point comes back as given, while a file URL or a dotted host with
    // neither scheme nor www gives an empty result.
    for (UrlCase c : std::initializer_list<UrlCase>{
             {"http://www.h.com/dir/page.html", "http://www.h.com/"},
             {"http://h.com", "http://h.com"},
             {"http://intranet/page.html", "http://intranet/page.html"},
             {"www.h.com/path/x", "www.h.com/"},
             {"file:///tmp/a.html", ""},
             {"h.com/path", ""},
             {"a.b://", "a.b://"},
         })
        EXPECT_EQ(mURLs::GoToRoot(c.url).str(), c.expected) << c.url;
}

TEST(mURLs, IsRemoteAddress) {
    EXPECT_TRUE(mURLs::IsRemoteAddress("http://h.com"));
    EXPECT_TRUE(mURLs::IsRemoteAddress("WWW.h.com"));
    EXPECT_FALSE(mURLs::IsRemoteAddress("file://localhost/x"));
    EXPECT_FALSE(mURLs::IsRemoteAddress("h.com"));
    EXPECT_FALSE(mURLs::IsRemoteAddress("averylongscheme://h.com"));
}

TEST(mURLs, GetValueForVariable) {
    const char* tpl = "http://search.example/q?region=de&market=de-DE";
    EXPECT_EQ(mURLs::GetValueForVariable(tpl, "region").str(), "de");
    EXPECT_EQ(mURLs::GetValueForVariable(tpl, "market").str(), "de-DE");
    EXPECT_EQ(mURLs::GetValueForVariable(tpl, "lang").str(), "");
    // Variables are looked up only after the ?, so region= in the path is not found.
    EXPECT_EQ(mURLs::GetValueForVariable("http://h/region=de", "region").str(), "");
    // A plain text search: q finds the q= inside aq=.
    EXPECT_EQ(mURLs::GetValueForVariable("http://h/s?aq=1&q=2", "q").str(), "1");
}

TEST(MathAndServer, RoundIntDownAndSocketTexts) {
    // Rounding goes to the next lower multiple of 10, toward negative numbers, so -1 gives -10.
    for (auto [n, r] : {std::pair{0, 0}, {9, 0}, {10, 10}, {19, 10}, {47, 40}, {-1, -10}})
        EXPECT_EQ(Math::roundIntDown(n), r) << n;
    EXPECT_EQ(mServer::ReturnSocketError(102).str(), "Connection Dropped.");
    EXPECT_EQ(mServer::ReturnSocketError(10002).str(), "Excluded by filter");
    // Codes without a text come back as their number.
    EXPECT_EQ(mServer::ReturnSocketError(104).str(), "104");
    EXPECT_EQ(mServer::ReturnSocketError(-1).str(), "-1");
}

TEST(XSLsamples, XmlCleanIndentsAnIdentityCopy) {
    fw::XmlDocument doc(
        "<results a=\"1\"><header>Keyword</header><!--note--><result><rank>3</rank></result></results>");
    // The text from before cleaning is kept to show that the input document is left as it was.
    fw::String before = doc.ToString();
    fw::String out = XSLsamples::xmlclean(doc);
    // The output is UTF-8 and declares it. Nesting is indented by two spaces per level, comments
    // included.
    EXPECT_EQ(out.EncodingCode(), fw::String::kEncodingUTF8);
    EXPECT_NE(
        fw::InStr(
            out,
            "<results a=\"1\">\n  <header>Keyword</header>\n  <!--note-->\n  <result>\n    <rank>3</rank>"),
        0)
        << out.str();
    EXPECT_NE(fw::InStr(out, "encoding=\"UTF-8\""), 0);
    EXPECT_TRUE(doc.ToString().ExactEquals(before));
}

TEST(mURLs, DebugLogLinesAreVerbatim) {
    testing::internal::CaptureStderr();
    mURLs::GetDomainName("http://h.com/a");
    std::string log = testing::internal::GetCapturedStderr();
    // The helpers log to stderr, and the whole chain for one call is pinned line by line:
    // GetDomainName calls GoToRoot, which goes up twice through GoUpDirectory and
    // GetCurrentDirectoryName. Any change to a message, its spacing or the order of calls breaks
    // this test.
    EXPECT_EQ(log, "GetDomainName:http://h.com/a\n"
                   "GoToRoot:http://h.com/a\n"
                   "GoUpDirectory: http://h.com/a\n"
                   "GetCurrentDirectoryName: http://h.com/\n"
                   "GoUpDirectory-DONE: http://h.com/\n"
                   "GoUpDirectory: http://h.com/\n"
                   "GetCurrentDirectoryName: http://h.com\n"
                   "GetCurrentDirectoryName: -DONEhttp://h.com\n"
                   "GoUpDirectory-DONE: http://\n"
                   "GotoRoot-DONE:http://\n"
                   "GetDomainName:-DONEh.com/\n");
}
