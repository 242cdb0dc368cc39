/*
 * Checks the framework String. Comparisons, hashing and ordering ignore case, also beyond ASCII,
 * while ExactEquals does not. Len, Left, Mid, Right and InStr count UTF-8 characters from 1, and
 * the B variants count bytes. Replace, the field functions and Split keep their edge cases, and
 * malformed UTF-8 is taken one byte per character, cross-checked against iconv.
 */
#include "framework/core/String.h"
#include "framework/core/Encodings.h"

#include <iconv.h>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace fw;

TEST(String, EqualityIgnoresCaseIncludingNonAscii) {
    EXPECT_TRUE(String("Last Rank") == "last rank");
    EXPECT_TRUE(String("ÉCOLE") == String("école"));
    EXPECT_FALSE(String("abc") == "abd");
    EXPECT_FALSE(String("abc").ExactEquals("ABC"));
    std::unordered_set<String> set{String("Keyword")};
    EXPECT_EQ(set.count("KEYWORD"), 1u);
    // ASCII puts 'B' before 'a', so this holds only because ordering also ignores case.
    EXPECT_LT(String("apple"), String("Banana"));
}

TEST(String, CharacterAndBytePositions) {
    String s("héllo wörld");
    EXPECT_EQ(Len(s), 11);
    // é and ö take two bytes each, so 11 characters make 13 bytes.
    EXPECT_EQ(LenB(s), 13);
    EXPECT_EQ(Left(s, 2).str(), "hé");
    EXPECT_EQ(Mid(s, 7, 3).str(), "wör");
    EXPECT_EQ(Right(s, 3).str(), "rld");
    // h, é, l, l, o and the space come before "wör", so the case-insensitive match starts at
    // character 7.
    EXPECT_EQ(InStr(s, "WÖR"), 7);
    // From character 8 the remaining text is "örld", which holds no plain o; 0 means not found.
    EXPECT_EQ(InStr(8, s, "o"), 0);
    EXPECT_EQ(InStr(s, ""), 0);
    // Byte positions count é as two bytes, which moves w from 7 to 8; the byte search is also
    // case-sensitive.
    EXPECT_EQ(InStrB(s, "w"), 8);
    EXPECT_EQ(InStrB(s, "W"), 0);
    EXPECT_EQ(MidB(s, 2, 2).str(), "é");
}

TEST(String, ReplaceActsOnFirstOccurrenceOnly) {
    EXPECT_EQ(Replace("^0 and ^0", "^0", "x").str(), "x and ^0");
    // ReplaceAll matches "A" as well, since the search ignores case.
    EXPECT_EQ(ReplaceAll("a-A-a", "a", "b").str(), "b-b-b");
    EXPECT_EQ(Replace("abc", "", "x").str(), "abc");
}

TEST(String, FieldsCountTheEmptyLastField) {
    // The trailing delimiter leaves an empty fourth field, and an empty string is one empty field.
    EXPECT_EQ(CountFields("3,15,7,", ","), 4);
    EXPECT_EQ(CountFields("", ","), 1);
    EXPECT_EQ(NthField("3,15,7,", ",", 2).str(), "15");
    EXPECT_EQ(NthField("3,15,7,", ",", 4).str(), "");
    EXPECT_EQ(NthField("3,15,7,", ",", 9).str(), "");
    // The delimiter also matches without regard to case, so both X and x split: a, b, c.
    EXPECT_EQ(NthField("aXbxc", "x", 3).str(), "c");
    auto parts = Split("a,,b", ",");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].str(), "");
    EXPECT_EQ(Split("", ",").size(), 1u);
}

TEST(String, InvalidUtf8CountsBytesAsCharacters) {
    String s(std::string("a\xff"
                         "b"));
    EXPECT_EQ(Len(s), 3);
    EXPECT_EQ(Mid(s, 3).str(), "b");
}

namespace {
// Converts to UTF-32LE and accepts the text only when iconv reports no error and has consumed
// every input byte. Each code point needs at least one input byte and exactly four output bytes,
// so four bytes per input byte plus slack is enough room. The argument is a copy because iconv
// needs a non-const source pointer.
bool IconvAcceptsUtf8(std::string in) {
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    std::string out(in.size() * 4 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = in.size(), room = out.size();
    const bool ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1) && left == 0;
    iconv_close(cd);
    return ok;
}
} // namespace

// Every byte that cannot start or continue a well-formed character counts as
// one character of its own and comes back unchanged, whatever function
// decoded it; well-formed text agrees with iconv's verdict.
TEST(String, MalformedUtf8IsOneCharacterPerByteAsIconvSees) {
    struct Case {
        const char* bytes;
        Integer chars;
        bool valid;
    };
    const Case cases[] = {
        {"\xFF\xA3\x80", 3, false},     // 0xF5...0xFF never lead
        {"\xF5\x80\x80\x80", 4, false}, // beyond U+10FFFF
        {"\xF4\x90\x80\x80", 4, false}, // also beyond U+10FFFF
        {"\xC0\xAF", 2, false},         // overlong "/"
        {"\xE0\x80\xAF", 3, false},     // overlong "/"
        {"\xF0\x80\x80\xAF", 4, false}, // overlong "/"
        {"\xED\xA0\x80", 3, false},     // a surrogate
        {"\xE2\x82", 2, false},         // truncated
        {"\x80", 1, false},             // a lone continuation byte
        {"\xEF\xBF\xBF", 1, true},      // U+FFFF
        {"\xF4\x8F\xBF\xBF", 1, true},  // U+10FFFF
        {"\xC2\x80", 1, true},
    };
    for (const Case& c : cases) {
        const String s{std::string(c.bytes)};
        EXPECT_EQ(Len(s), c.chars) << c.bytes;
        EXPECT_EQ(IsValidUTF8(s), c.valid) << c.bytes;
        // Mid from character 1 must return the bytes unchanged, so malformed bytes are never
        // replaced.
        EXPECT_EQ(Mid(s, 1).str(), s.str()) << c.bytes;
        EXPECT_EQ(IconvAcceptsUtf8(s.str()), c.valid) << c.bytes;
    }
}
