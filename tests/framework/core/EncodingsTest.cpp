/*
 * Tests the encoding registry and text conversion. Internet charset names are trimmed and matched
 * without regard to case, and unknown or malformed names give null. ConvertEncoding re-encodes
 * text from its tagged encoding into the target, writes "?" for characters it cannot map or
 * decode, and tags the result. Untagged bytes are only tagged, not converted.
 */
#include "framework/core/Encodings.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Encodings, InternetNamesFindEncodingsOrNil) {
    EXPECT_EQ(GetInternetTextEncoding("utf-8"), Encodings::UTF8());
    // Surrounding spaces are trimmed and the name without a hyphen is also accepted.
    EXPECT_EQ(GetInternetTextEncoding(" UTF8 "), Encodings::UTF8());
    EXPECT_EQ(GetInternetTextEncoding("Windows-1252"), Encodings::WindowsANSI());
    EXPECT_EQ(GetInternetTextEncoding("iso-8859-1"), Encodings::ISOLatin1());
    EXPECT_EQ(GetInternetTextEncoding("x-mac-roman"), Encodings::MacRoman());

    // Encodings without a built-in accessor come back as the same object each time, and
    // GetFromCode finds them by their code.
    auto latin2 = GetInternetTextEncoding("ISO-8859-2");
    ASSERT_TRUE(latin2);
    EXPECT_EQ(GetInternetTextEncoding("iso-8859-2"), latin2);
    EXPECT_EQ(Encodings::GetFromCode(latin2->Code()), latin2);

    // Path-like names, option suffixes and embedded spaces are all rejected.
    for (const char* bad : {"", "   ", "no-such-charset", "../../tmp/x", "UTF-8//TRANSLIT", "a b"})
        EXPECT_FALSE(GetInternetTextEncoding(bad)) << bad;
    EXPECT_FALSE(Encodings::GetFromCode(-1));
    // Converting to a null encoding throws.
    EXPECT_THROW(ConvertEncoding("x", GetInternetTextEncoding("bogus")), NilObjectException);
}

TEST(Encodings, ConvertsBetweenCharacterSets) {
    const String utf8("caf\xC3\xA9 \xE2\x82\xAC"); // "café €"
    const String ansi = ConvertEncoding(utf8, Encodings::WindowsANSI());
    EXPECT_EQ(ansi.str(), "caf\xE9 \x80");
    EXPECT_EQ(ansi.EncodingCode(), Encodings::WindowsANSI()->Code());
    EXPECT_EQ(ConvertEncoding(ansi, Encodings::UTF8()).str(), utf8.str());

    EXPECT_EQ(ConvertEncoding(utf8, Encodings::MacRoman()).str(), "caf\x8E \xDB");
    // Each of the 6 characters becomes two bytes, high byte first, giving 12.
    EXPECT_EQ(ConvertEncoding(utf8, Encodings::UTF16BE()).str(),
              std::string("\0c\0a\0f\0\xE9\0 \x20\xAC", 12));
    EXPECT_EQ(ConvertEncoding(ConvertEncoding(utf8, Encodings::UTF16()), Encodings::UTF8()).str(),
              utf8.str());
    // Machine order, no byte-order mark.
    EXPECT_EQ(ConvertEncoding("A", Encodings::UTF16()).size(), 2u);

    // Unmappable characters and invalid input become "?".
    EXPECT_EQ(ConvertEncoding("a\xE4\xB8\xAD"
                              "b",
                              Encodings::WindowsANSI())
                  .str(),
              "a?b");
    // This three-byte sequence fits into UTF-16 as one unit, while Windows ANSI has to use "?".
    EXPECT_EQ(ConvertEncoding("a\xE4\xB8\xAD"
                              "b",
                              Encodings::UTF16BE())
                  .str(),
              std::string("\0a\x4E\x2D\0b", 6));
    // A byte that is not valid UTF-8 becomes "?" in either target.
    EXPECT_EQ(ConvertEncoding(String(std::string("a\xFF"
                                                 "b")),
                              Encodings::WindowsANSI())
                  .str(),
              "a?b");
    EXPECT_EQ(ConvertEncoding(String(std::string("a\xFF"
                                                 "b")),
                              Encodings::UTF16BE())
                  .str(),
              std::string("\0a\0?\0b", 6));
    // Three bytes is an odd length for UTF-16, so the trailing half unit becomes "?".
    String oddUtf16 = DefineEncoding(String(std::string("\0a\0", 3)), Encodings::UTF16BE());
    EXPECT_EQ(ConvertEncoding(oddUtf16, Encodings::UTF8()).str(), "a?");
    EXPECT_EQ(ConvertEncoding("\xE2\x82\xAC", Encodings::ASCII()).str(), "?");
}

TEST(Encodings, UntaggedBytesOnlyTakeTheTag) {
    String bytes = DefineEncoding(String("caf\xE9"), nullptr);
    EXPECT_FALSE(Encoding(bytes));
    // Untagged bytes are kept as they are and only take the tag, even when they are not valid
    // UTF-8.
    String tagged = ConvertEncoding(bytes, Encodings::UTF8());
    EXPECT_EQ(tagged.str(), "caf\xE9");
    EXPECT_EQ(Encoding(tagged), Encodings::UTF8());
    // Once the same bytes are tagged Windows ANSI, they are really converted.
    EXPECT_EQ(ConvertEncoding(DefineEncoding(bytes, Encodings::WindowsANSI()), Encodings::UTF8()).str(),
              "caf\xC3\xA9");

    EXPECT_TRUE(IsValidUTF8("caf\xC3\xA9"));
    EXPECT_FALSE(IsValidUTF8(String("caf\xE9")));
    EXPECT_FALSE(IsValidUTF8(String("\xC0\xAF"))); // overlong "/"
}
