/*
 * Tests RegEx search options, capture groups reported with byte offsets, targets that are not
 * valid UTF-8, recompiling after a pattern or option change, and the exceptions for a malformed
 * pattern and for runaway backtracking. Search returns a match pointer that is null when nothing
 * is found. The pattern is compiled only when a search runs.
 */
#include "framework/regex/RegEx.h"

#include "framework/core/RuntimeException.h"

#include <gtest/gtest.h>

using fw::RegEx;
using fw::String;

namespace {

// Every match of `pattern` in `text`, searched the way the result-page parser
// walks a page: each search starts just past the previous whole match.
std::vector<std::pair<String, String>> AllPairs(RegEx& re, const String& text) {
    std::vector<std::pair<String, String>> out;
    fw::Integer pos = 0;
    while (auto m = re.Search(text, pos)) {
        out.emplace_back(m->SubExpressionString(1), m->SubExpressionString(2));
        // The offsets count bytes, so the next search starts at the byte just after the whole
        // match. This holds even in multi-byte text.
        pos = m->SubExpressionStartB(0) + m->SubExpressionLengthB(0);
    }
    return out;
}

} // namespace

TEST(RegEx, OptionsDriveCaseDotAndLineAnchors) {
    // Each row sets all three options explicitly and states whether the pattern is found.
    struct Case {
        const char* pattern;
        const char* target;
        bool caseSensitive, dotAll, oneLine;
        bool matches;
    };
    const Case cases[] = {
        {"</web:URL>", "x</WEB:url>y", false, false, true, true}, // case ignored by default
        {"</web:URL>", "x</WEB:url>y", true, false, true, false},
        {"a.b", "a\nb", false, false, true, false}, // "." stops at line ends by default
        {"a.b", "a\nb", false, true, true, true},
        {"^b$", "a\nb\nc", false, false, true, false}, // one line by default
        {"^b$", "a\nb\nc", false, false, false, true},
        {"é", "CAFÉ", false, false, true, true}, // Unicode case folding
    };
    for (const auto& c : cases) {
        // A fresh RegEx for each row, so no option carries over from the previous row.
        RegEx re;
        re.SearchPattern(c.pattern);
        re.Options().CaseSensitive(c.caseSensitive);
        re.Options().DotMatchAll(c.dotAll);
        re.Options().TreatTargetAsOneLine(c.oneLine);
        EXPECT_EQ(re.Search(c.target) != nullptr, c.matches) << c.pattern << " in " << c.target;
    }
}

TEST(RegEx, GroupsReportByteOffsetsAndWalkAPage) {
    RegEx re;
    // Group 1 captures the link and group 2 its text. The lazy .*? stops at the first </a>.
    re.SearchPattern(R"re(<a href="([^"]+)">(.*?)</a>)re");
    // Needed for group 2 to cross the newline in the first link's text.
    re.Options().DotMatchAll(true);
    // Multi-byte text before the matches checks that offsets count bytes.
    const String page = "ünïcödé <A HREF=\"http://a.example/\">First\nline</A> -- "
                        "<a href=\"http://b.example/x\">Second</a>";
    auto m = re.Search(page);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SubExpressionCount(), 2);
    // Group 0 starts after the leading text, which is more bytes than characters.
    EXPECT_EQ(m->SubExpressionStartB(0), static_cast<fw::Integer>(String("ünïcödé ").size()));
    EXPECT_TRUE(m->SubExpressionString(1).ExactEquals("http://a.example/"));
    // 9 bytes is the length of <A HREF=" before the captured link.
    EXPECT_EQ(m->SubExpressionStartB(1), m->SubExpressionStartB(0) + 9);
    EXPECT_EQ(m->SubExpressionLengthB(1), 17);
    // Only groups 0 to 2 exist, so index 3 throws.
    EXPECT_THROW(m->SubExpressionStartB(3), fw::OutOfBoundsException);

    auto pairs = AllPairs(re, page);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[0].second.ExactEquals("First\nline"));
    EXPECT_TRUE(pairs[1].first.ExactEquals("http://b.example/x"));

    // A start beyond the text is no match; a negative start reads as 0.
    EXPECT_EQ(re.Search(page, static_cast<fw::Integer>(page.size()) + 1), nullptr);
    EXPECT_TRUE(re.Search(page, -5));
}

TEST(RegEx, UnsetGroupAndInvalidUtf8Target) {
    RegEx re;
    // Group 1 is optional and the target has no x, so that group stays unset.
    re.SearchPattern("(x)?(b+)");
    // Raw page bytes that are not UTF-8 must not fail the search.
    const String target(std::string("\xff\xfe abbb \xc3", 9));
    auto m = re.Search(target);
    ASSERT_TRUE(m);
    // An unset group reports start -1 and an empty string.
    EXPECT_EQ(m->SubExpressionStartB(1), -1);
    EXPECT_TRUE(m->SubExpressionString(1).empty());
    EXPECT_TRUE(m->SubExpressionString(2).ExactEquals("bbb"));
    // Offset 4 counts the two leading bytes, the space and the a before bbb.
    EXPECT_EQ(m->SubExpressionStartB(2), 4);
}

TEST(RegEx, PatternChangeRecompilesAndBadPatternRaisesWithMessage) {
    RegEx re;
    re.SearchPattern("abc");
    EXPECT_TRUE(re.Search("xabc"));
    // A new pattern replaces the compiled one, so xyz no longer finds abc.
    re.SearchPattern("xyz");
    EXPECT_EQ(re.Search("xabc"), nullptr);
    // Turning on case sensitivity applies to the next compile, so ABC no longer matches abc.
    re.Options().CaseSensitive(true);
    re.SearchPattern("ABC");
    EXPECT_EQ(re.Search("abc"), nullptr);

    // Setting the bad pattern does not throw; the compile error surfaces on the next Search.
    re.SearchPattern("(unclosed");
    try {
        re.Search("anything");
        FAIL() << "no exception";
    } catch (const fw::RegExSearchPatternException& e) {
        EXPECT_NE(std::string(e.Message().str()).find("missing closing parenthesis"), std::string::npos)
            << e.Message().str();
        EXPECT_EQ(e.Type(), String("RegExSearchPatternException"));
    }
}

TEST(RegEx, CatastrophicBacktrackingRaisesInsteadOfHanging) {
    RegEx re;
    // Nested quantifiers over 40 a's followed by '!' force exponential backtracking before the
    // match fails.
    re.SearchPattern("(a+)+$");
    const String target = String(std::string(40, 'a')) + "!";
    try {
        re.Search(target);
        FAIL() << "a limit should have been hit";
    } catch (const fw::RegExSearchPatternException&) {
        FAIL() << "wrong class";
    } catch (const fw::RegExException& e) {
        EXPECT_NE(e.Message().str().find("limit"), std::string::npos) << e.Message().str();
    }
}
