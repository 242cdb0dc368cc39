/*
 * Checks the text formatting in PDFUtil: FStr for numbers, EncodeStringForPDF for text strings,
 * the hexadecimal helpers, MaxD, and the message and number carried by PDFDocumentException. Bytes
 * turns a list of ints into a byte string, so expected binary output can be written as numbers.
 */
#include "common/CommaLocale.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/util/PDFUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s.push_back(static_cast<char>(c));
    return s;
}

TEST(PDFUtilFormat, FStrTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // FStr rounds halves away from zero (0.0625 to 0.063, -2.5 to -3) and drops trailing zeros and
    // a bare point. It never writes -0 and treats negative decimals as 0. Asking for 12 decimals
    // yields only nine digits here. NaN and infinities become 0, and large values are written in
    // full without an exponent.
    struct Case {
        double x;
        int decimals;
        const char* text;
    } cases[] = {
        {612, 3, "612"},
        {9, 3, "9"},
        {10, 3, "10"},
        {-7, 3, "-7"},
        {0.001, 3, "0.001"},
        {-12.007, 3, "-12.007"},
        {1.5, 3, "1.5"},
        {217.0 / 255, 3, "0.851"},
        {-3.14159, 3, "-3.142"},
        {2.0004, 3, "2"},
        {1234567, 3, "1234567"},
        {0, 3, "0"},
        {-0.0, 3, "0"},
        {-0.0004, 3, "0"},
        {2, 3, "2"},
        {2.5, 3, "2.5"},
        {1.23456, 3, "1.235"},
        {1234567.25, 3, "1234567.25"},
        {2.6, 0, "3"},
        {2.6, -2, "3"},
        {0.123456789012, 12, "0.123456789"},
        {0.0625, 3, "0.063"},
        {-0.0625, 3, "-0.063"},
        {0.5, 0, "1"},
        {-2.5, 0, "-3"},
        {std::nan(""), 3, "0"},
        {inf, 3, "0"},
        {-inf, 3, "0"},
        {1e20, 3, "100000000000000000000"},
        {-2147483648.0, 3, "-2147483648"},
        {-999999999999.0, 10, "-999999999999"},
        {1e12, 3, "1000000000000"},
        {4503599627370497.0, 0, "4503599627370497"},
        // The longest number written: every digit of the most negative double.
        {-1.7976931348623157e308, 3,
         "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687"
         "817154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407"
         "586850845513394230458323690322294816580855933212334827479782620414472316873817718091929988125040402"
         "6184124858368"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDFUtil::FStr(c.x, c.decimals).str(), c.text) << c.x << " with " << c.decimals;
    }
}

TEST(PDFUtilFormat, FStrIgnoresLocale) {
    // FStr must give the same point-separated text as in the table while comma exists.
    testsupport::CommaNumbers comma;
    ASSERT_TRUE(comma.Ok()) << "no locale with a decimal comma (install the `locales` package)";
    EXPECT_EQ(PDFUtil::FStr(1.5, 3).str(), "1.5");
    EXPECT_EQ(PDFUtil::FStr(-12.007, 3).str(), "-12.007");
    EXPECT_EQ(PDFUtil::FStr(1234567.25, 3).str(), "1234567.25");
    EXPECT_EQ(PDFUtil::FStr(0.123456789012, 12).str(), "0.123456789");
}

TEST(PDFUtilFormat, LineFeedIsOneByte) {
    EXPECT_EQ(PDFUtil::kLF().str(), "\n");
}

TEST(PDFUtilFormat, EncodeStringForPDF) {
    // The output starts with the bytes FE FF, then gives each character as big-endian UTF-16; an
    // empty string yields just those two bytes.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("").str(), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("A").str(), Bytes({0xFE, 0xFF, 0, 0x41}));
    // A 0x5C byte is put before every 0x28 or 0x5C byte, even inside a character's two bytes, as
    // the next two-byte case shows.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("a(b").str(), Bytes({0xFE, 0xFF, 0, 0x61, 0, 0x5C, 0x28, 0, 0x62}));
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("\\").str(), Bytes({0xFE, 0xFF, 0, 0x5C, 0x5C}));
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("\xC4\xA8").str(), Bytes({0xFE, 0xFF, 0x01, 0x5C, 0x28}));
    // A character beyond two UTF-16 bytes becomes a surrogate pair of four bytes.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("\xF0\x9F\x98\x80").str(),
              Bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}));
    // A stray byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF("\xFF").str(), Bytes({0xFE, 0xFF, 0xFF, 0xFD}));
}

TEST(PDFUtilFormat, HexFHexAndMaxD) {
    EXPECT_EQ(PDFUtil::HexString(fw::String(Bytes({0, 0xAB, 0xFF}))).str(), "00ABFF");
    EXPECT_EQ(PDFUtil::HexString("").str(), "");
    // FHex pads with zeros to the width and keeps only the last width digits of a longer value;
    // width 0 writes just the digits needed.
    EXPECT_EQ(PDFUtil::FHex(255, 4).str(), "00FF");
    EXPECT_EQ(PDFUtil::FHex(0, 4).str(), "0000");
    EXPECT_EQ(PDFUtil::FHex(255, 0).str(), "FF");
    EXPECT_EQ(PDFUtil::FHex(0x12345, 4).str(), "2345");
    EXPECT_DOUBLE_EQ(PDFUtil::MaxD({3, 7.5, -1}), 7.5);
    EXPECT_DOUBLE_EQ(PDFUtil::MaxD({-4}), -4);
    // MaxD skips NaN and throws OutOfBoundsException on an empty list.
    EXPECT_DOUBLE_EQ(PDFUtil::MaxD({1, std::nan(""), 2}), 2);
    EXPECT_THROW(PDFUtil::MaxD({}), fw::OutOfBoundsException);
}

TEST(PDFUtilFormat, ExceptionCarriesMessageAndCode) {
    PDFDocumentException e("Invalid image format 3.", 9);
    EXPECT_EQ(e.Message().str(), "Invalid image format 3.");
    EXPECT_EQ(e.ErrorNumber(), 9);
    EXPECT_EQ(e.Type().str(), "PDFDocumentException");
}

} // namespace
