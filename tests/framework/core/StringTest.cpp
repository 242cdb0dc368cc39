#include "framework/core/String.h"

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
    EXPECT_LT(String("apple"), String("Banana"));
}

TEST(String, CharacterAndBytePositions) {
    String s("héllo wörld");
    EXPECT_EQ(Len(s), 11);
    EXPECT_EQ(LenB(s), 13);
    EXPECT_EQ(Left(s, 2).str(), "hé");
    EXPECT_EQ(Mid(s, 7, 3).str(), "wör");
    EXPECT_EQ(Right(s, 3).str(), "rld");
    EXPECT_EQ(InStr(s, "WÖR"), 7);
    EXPECT_EQ(InStr(8, s, "o"), 0);
    EXPECT_EQ(InStr(s, ""), 0);
    EXPECT_EQ(InStrB(s, "w"), 8);
    EXPECT_EQ(InStrB(s, "W"), 0);
    EXPECT_EQ(MidB(s, 2, 2).str(), "é");
}

TEST(String, ReplaceActsOnFirstOccurrenceOnly) {
    EXPECT_EQ(Replace("^0 and ^0", "^0", "x").str(), "x and ^0");
    EXPECT_EQ(ReplaceAll("a-A-a", "a", "b").str(), "b-b-b");
    EXPECT_EQ(Replace("abc", "", "x").str(), "abc");
}

TEST(String, FieldsCountTheEmptyLastField) {
    EXPECT_EQ(CountFields("3,15,7,", ","), 4);
    EXPECT_EQ(CountFields("", ","), 1);
    EXPECT_EQ(NthField("3,15,7,", ",", 2).str(), "15");
    EXPECT_EQ(NthField("3,15,7,", ",", 4).str(), "");
    EXPECT_EQ(NthField("3,15,7,", ",", 9).str(), "");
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
