/*
 * Checks the Base64 encoder and decoder and the URL percent decoder against fixed expected
 * strings. Base64 pairs are tested in both directions, and the later tests cover line wrapping and
 * lenient decoding of damaged input.
 */
#include "framework/core/Base64.h"
#include "framework/core/PercentCoding.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Base64, EncodesWithRfcVectorsAndPadding) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    // Each pair is checked both ways, so a padding mistake shows up in the encoder and in the
    // decoder.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeBase64(c.bytes).str(), c.text);
        EXPECT_EQ(DecodeBase64(c.text).str(), c.bytes);
    }
    // All 256 byte values, including zero and high bytes, wrapped at 76 columns, must decode back
    // unchanged.
    const std::string all = [] {
        std::string s;
        for (int i = 0; i < 256; ++i)
            s.push_back(static_cast<char>(i));
        return s;
    }();
    EXPECT_EQ(DecodeBase64(EncodeBase64(String(all), 76)).str(), all);
}

TEST(Base64, WrapsAtTheLineLengthWithoutATrailingLineEnd) {
    // 114 bytes are 38 groups of 3, each giving 4 characters, so 152 characters; a break at 76
    // adds one newline, giving 153.
    const String bytes(std::string(114, 'x')); // 152 characters: exactly two lines
    const std::string text = EncodeBase64(bytes, 76).str();
    ASSERT_EQ(text.size(), 153u);
    EXPECT_EQ(text[76], '\n');
    EXPECT_EQ(text.find('\n', 77), std::string::npos);
    EXPECT_NE(text.back(), '\n');

    // 115 bytes need one more group, so the text is 156 characters, spans three lines and has two
    // newlines.
    const std::string longer = EncodeBase64(String(std::string(115, 'x')), 76).str();
    EXPECT_EQ(std::count(longer.begin(), longer.end(), '\n'), 2);
    // A line length of zero turns wrapping off.
    EXPECT_EQ(EncodeBase64(bytes, 0).str().find('\n'), std::string::npos);
}

TEST(Base64, DecodingSkipsNoiseAndKeepsWhatItCan) {
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy").str(), "foobar");
    EXPECT_EQ(DecodeBase64(" Zm 9v Y g= = ").str(), "foob");
    EXPECT_EQ(DecodeBase64("Zm9v*YmFy!").str(), "foobar");
    EXPECT_EQ(DecodeBase64("Zm9vY").str(), "foo"); // a lone sixth bit group holds no byte
    EXPECT_EQ(DecodeBase64("Zm9vYmE").str(), "fooba");
    // Decoding stops at the first padding, so the group after "==" is dropped.
    EXPECT_EQ(DecodeBase64("Zg==Zm9v").str(), "f");
    EXPECT_EQ(DecodeBase64("Zm9v").EncodingCode(), String::kEncodingNone);
}

TEST(PercentCoding, DecodesEachEscapeToItsByte) {
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"a%20b", "a b"},
        {"%C3%A9t%c3%a9", "\xC3\xA9t\xC3\xA9"},
        {"%E9", "\xE9"},
        {"a+b", "a+b"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%41", "%zzA"},
        {"%%41", "%A"},
        {"%00x", std::string("\0x", 2)},
    };
    // Incomplete or non-hex escapes stay literal, "+" is not turned into a space, and hex digits
    // match in either case.
    for (const Case& c : cases)
        EXPECT_EQ(DecodeURLComponent(c.in).str(), c.out) << c.in;
}
