/*
 * Checks PDFFont and the PDFUtil font helpers against fixture faces mapped by FontFinderGuard. It
 * covers face lookup with style fallbacks, widths and metrics read from the font tables, and reuse
 * of a parsed face until its file changes. It also covers the error codes of broken files, the
 * rebuilt embedded font program, and the objects CreateOrGetFont appends to a PDFObjectList.
 * Loaded constructs and loads a font in one step. FontCacheReset clears the font cache when a test
 * ends so cached fonts do not carry over. Tests that fill an object list clear each object's
 * references before it goes out of scope.
 */
#include "PDFTestFonts.h"

#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFFontDescriptor.h"
#include "pdf/fonts/PDFFontFile.h"
#include "pdf/fonts/PDFFontMetrics.h"
#include "pdf/fonts/PDFToUnicodeCMap.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"
#include "pdf/util/PDFFontDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <unistd.h>

namespace {

using pdftest::FontFinderGuard;

fw::Ref<PDFFont> Loaded(const char* family, bool bold = false, bool italic = false) {
    auto font = fw::New<PDFFont>(family, bold, italic);
    font->LoadFontData();
    return font;
}

struct FontCacheReset {
    ~FontCacheReset() { PDFUtil::ClearFontCache(); }
};

TEST(PDFFontTest, FaceSearchFallsBackAsTheStyleRulesSay) {
    FontFinderGuard fonts(FontFinderGuard::Faces{{"Fam", "RankTest-Regular.ttf"},
                                                 {"Fam Bold", "RankTest-Bold.ttf"},
                                                 {"Slant Oblique", "RankTest-Regular.ttf"},
                                                 {"Slant", "RankTest-Regular.ttf"},
                                                 {"Ital Italic", "RankTest-Regular.ttf"},
                                                 {"Ital", "RankTest-Regular.ttf"},
                                                 {"Times Roman", "RankTest-Regular.ttf"}});
    struct Case {
        const char* family;
        bool bold, italic;
        bool expectBold, expectItalic;
    } cases[] = {
        {"Fam", true, false, true, false},    // has a bold face
        {"Fam", true, true, true, false},     // only " Bold": italic cleared
        {"Slant", false, true, false, true},  // " Oblique" after " Italic"
        {"Slant", true, false, false, false}, // no bold face: the plain one
        {"Ital", true, true, true, true},     // " Italic" found: both flags stay
        {"Times", false, false, false, false},
    };
    // Construction alone finds the face, shown by a nonzero handle, and adjusts the bold and
    // italic flags to the face it found. FontName keeps the family as given.
    for (const auto& c : cases) {
        PDFFont font(c.family, c.bold, c.italic);
        EXPECT_NE(font.ATSFontHandle(), 0) << c.family;
        EXPECT_EQ(font.Bold(), c.expectBold) << c.family;
        EXPECT_EQ(font.Italic(), c.expectItalic) << c.family;
        EXPECT_EQ(font.FontName().str(), c.family);
    }
    // A missing family fails in the constructor with code 7. The message puts the period inside
    // the quotes.
    try {
        PDFFont font("Nowhere", false, false);
        FAIL();
    } catch (const PDFDocumentException& e) {
        EXPECT_EQ(e.ErrorNumber(), 7);
        EXPECT_EQ(e.Message().str(), "Could not find font \"Nowhere.\"");
    }
}

TEST(PDFFontTest, WidthsNamesAndMetrics) {
    FontFinderGuard fonts;
    auto font = Loaded("Rank Test");
    EXPECT_EQ(font->PostScriptName().str(), "RankTest-Regular");
    EXPECT_DOUBLE_EQ(font->SpaceWidth(), 250);
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth(""), 0);
    // Per character: A 600, B 600, space 250, a 500, 1 550, period 400, for a total of 2900.
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("AB a1."), 600 + 600 + 250 + 500 + 550 + 400);
    // Past the last horizontal metric glyphs take its advance (700); a
    // character the face lacks measures as .notdef (500); a stray byte as "?".
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xC3\xA9\xE2\x82\xAC\xE2\x80\x94"), 2100);
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xF0\x9F\x98\x80"), 500);
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xFF"), 400);
    // A negative glyph index measures 0. Glyph 100 lies past the last metric record and takes its
    // 700.
    EXPECT_DOUBLE_EQ(font->GetGlyphWidth(-1), 0);
    EXPECT_DOUBLE_EQ(font->GetGlyphWidth(100), 700);

    const PDFFontMetrics& m = *font->GetFontMetrics();
    EXPECT_FLOAT_EQ(m.Ascent, 800);
    EXPECT_FLOAT_EQ(m.Descent, -200);
    EXPECT_FLOAT_EQ(m.UnderlinePosition, -100);
    EXPECT_FLOAT_EQ(m.UnderlineThickness, 50);
    EXPECT_FLOAT_EQ(m.StemV, 500);
    EXPECT_FLOAT_EQ(m.StrikeoutThickness, 50);
    EXPECT_FLOAT_EQ(m.StrikeoutPosition, 300);

    // The bold face is a separate file, with A at 650 instead of 600.
    auto bold = Loaded("Rank Test", true);
    EXPECT_EQ(bold->PostScriptName().str(), "RankTest-Bold");
    EXPECT_DOUBLE_EQ(bold->GetNormalizedStringWidth("Aa"), 650 + 550);

    // A face without an OS/2 table still yields strikeout values rather than zeros.
    auto noOS2 = Loaded("Rank NoOS2");
    EXPECT_FLOAT_EQ(noOS2->GetFontMetrics()->StrikeoutThickness, 37.5f);
    EXPECT_FLOAT_EQ(noOS2->GetFontMetrics()->StrikeoutPosition, 240);
}

TEST(PDFFontTest, InstalledFaceIsParsedOncePerVersionOfItsFile) {
    namespace fs = std::filesystem;
    // The process id keeps the folder apart from other runs.
    const fs::path dir = fs::temp_directory_path() / ("pdf-face-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path face = dir / "Face.ttf";
    fs::copy_file(pdftest::FontFixture("RankTest-Regular.ttf"), face, fs::copy_options::overwrite_existing);
    FontFinderGuard fonts(FontFinderGuard::Faces{{"Face", face.string()}});

    // Two documents' fonts share the parsed tables of one unchanged file.
    auto first = Loaded("Face");
    auto second = Loaded("Face");
    // The same table object means the file was parsed once and shared.
    EXPECT_EQ(first->GetTable("glyf").get(), second->GetTable("glyf").get());
    EXPECT_EQ(second->FacePostScriptName().str(), "RankTest-Regular");

    // A file replaced in place is read again.
    const auto stamp = fs::last_write_time(face);
    fs::copy_file(pdftest::FontFixture("RankTest-Bold.ttf"), face, fs::copy_options::overwrite_existing);
    // Moves the modification time 2 seconds forward, so the replaced file differs from the cached
    // one even if the copy lands within the same clock tick.
    fs::last_write_time(face, stamp + std::chrono::seconds(2));
    auto replaced = Loaded("Face");
    EXPECT_EQ(replaced->FacePostScriptName().str(), "RankTest-Bold");
    EXPECT_NE(replaced->GetTable("glyf").get(), first->GetTable("glyf").get());

    // A face gone from disk fails as before instead of being served from memory.
    fs::remove_all(dir);
    // Once the file is deleted, the load throws.
    EXPECT_THROW(Loaded("Face"), PDFDocumentException);
}

TEST(PDFFontTest, MacRomanTableIsAskedWithMacRomanCodes) {
    FontFinderGuard fonts;
    auto font = Loaded("Rank Mac");
    // Platform 1 is the Macintosh platform in the TrueType cmap table.
    EXPECT_EQ(font->GetDefaultEncodingTable()->PlatformID, 1);
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xC3\xA9"), 700);     // e acute is 0x8E there
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xE2\x80\x94"), 700); // em dash is 0xD1
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xE2\x82\xAC"), 500); // euro: not in the table
    font->ShouldEmbed = true;
    // When embedding, each character becomes a four-hex-digit glyph index: A → 0022, é → 0060.
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("A\xC3\xA9", font).str(), "<00220060>");
}

TEST(PDFFontTest, EmbeddingPermission) {
    FontFinderGuard fonts;
    EXPECT_TRUE(Loaded("Rank Test")->CanLegallyEmbed());
    // 0x000A also sets bit 0x0002 yet is allowed, so the refusal does not rest on that bit alone.
    EXPECT_FALSE(Loaded("Rank Restricted")->CanLegallyEmbed()); // fsType 0x0202
    EXPECT_TRUE(Loaded("Rank Editable")->CanLegallyEmbed());    // fsType 0x000A
    EXPECT_TRUE(Loaded("Rank NoOS2")->CanLegallyEmbed());
}

TEST(PDFFontTest, BrokenFontsReachTheCallerWithTheirCodes) {
    struct Case {
        const char* file;
        int code; // 0: loads
        const char* message;
    } cases[] = {
        {"broken-empty.ttf", 2, "Invalid scaler type; expecting 0x74727565 or 0x00010000, but found 0x."},
        {"broken-otto.ttf", 2,
         "Invalid scaler type; expecting 0x74727565 or 0x00010000, but found 0x4F54544F."},
        {"broken-random.ttf", 2, nullptr},
        {"broken-truncated.ttf", 10, "Could not parse font file for font \"Broken\"."},
        {"broken-directory-count.ttf", 10, nullptr},
        {"broken-cmap-count.ttf", 10, nullptr},
        {"broken-cmap-offset.ttf", 10, nullptr},
        {"broken-dfont.dfont", 10, nullptr},
        {"broken-no-hhea.ttf", 5, "'hhea' table missing from font \"Broken.\""},
        {"broken-cmap-format.ttf", 6, "Invalid encoding subtable version 14 (int) or 0 (float)."},
        {"RankTest.ttc", 10, nullptr},
        {"Rank.Condensed.ttf", 10, nullptr},
        {"does-not-exist.ttf", 1, "Could not find font file for font \"Broken\"."},
        {"broken-table-past-end.ttf", 0, nullptr},
        {"broken-name-past-end.ttf", 0, nullptr},
        {"broken-hmtx-short.ttf", 0, nullptr},
        {"RankSuitcase.dfont", 0, nullptr},
    };
    // Each case maps Broken to one fixture. Code 0 must load; any other code must throw with that
    // number and, where one is given, that exact message.
    for (const auto& c : cases) {
        FontFinderGuard fonts(FontFinderGuard::Faces{{"Broken", c.file}});
        auto font = fw::New<PDFFont>("Broken", false, false);
        if (c.code == 0) {
            EXPECT_NO_THROW(font->LoadFontData()) << c.file;
            continue;
        }
        try {
            font->LoadFontData();
            ADD_FAILURE() << c.file << " loaded";
        } catch (const PDFDocumentException& e) {
            EXPECT_EQ(e.ErrorNumber(), c.code) << c.file << ": " << e.Message().str();
            if (c.message) {
                EXPECT_EQ(e.Message().str(), c.message) << c.file;
            }
        }
        // A failed load leaves no CIDFont behind.
        EXPECT_TRUE(font->CIDFont.IsNil()) << c.file;
    }
    // Checks the message's full fixture path. If this load does not throw, nothing is checked.
    FontFinderGuard fonts(FontFinderGuard::Faces{{"Broken", "RankTest.ttc"}});
    try {
        Loaded("Broken");
    } catch (const PDFDocumentException& e) {
        EXPECT_EQ(e.Message().str(),
                  "Unknown font file format. File: " + pdftest::FontFixture("RankTest.ttc"));
    }
}

TEST(PDFFontTest, BrokenNameAndMetricsReadAsAbsent) {
    FontFinderGuard fonts(
        FontFinderGuard::Faces{{"Names", "broken-name-past-end.ttf"}, {"Short", "broken-hmtx-short.ttf"}});
    EXPECT_EQ(Loaded("Names")->PostScriptName().str(), "");
    auto shortMetrics = Loaded("Short");
    // Two records are present (.notdef 500, space 250); later glyphs take the last one.
    EXPECT_DOUBLE_EQ(shortMetrics->GetNormalizedStringWidth("A "), 500);
}

TEST(PDFFontTest, FontProgramRebuildsTheTenTables) {
    FontFinderGuard fonts;
    auto font = Loaded("Rank Test");
    const std::string program = font->CIDFont->FontDescriptor->FontFile()->GetFontFileDataForPDF().str();
    ASSERT_GE(program.size(), 172u);
    // A 12-byte header plus one 16-byte directory entry per table. With ten tables, the first
    // table data starts at 12 + 16 × 10 = 172, and entry 9 is the tenth directory entry.
    EXPECT_EQ(program.substr(0, 12), std::string("\x00\x01\x00\x00\x00\x0A\x00\x80\x00\x03\x00\x20", 12));
    EXPECT_EQ(program.substr(12, 4), "cmap");
    EXPECT_EQ(program.substr(20, 4), std::string("\x00\x00\x00\xAC", 4)); // offset 172
    EXPECT_EQ(program.substr(12 + 16 * 9, 4), "prep");
    // The program length is padded to a multiple of 4.
    EXPECT_EQ(program.size() % 4, 0u);

    auto plain = Loaded("Rank Plain"); // no "cvt ", "fpgm" or "prep"
    const std::string seven = plain->CIDFont->FontDescriptor->FontFile()->GetFontFileDataForPDF().str();
    EXPECT_EQ(seven.substr(0, 12), std::string("\x00\x01\x00\x00\x00\x07\x00\x40\x00\x02\x00\x30", 12));

    auto file = font->CIDFont->FontDescriptor->FontFile();
    // Generating the text at offset 100 records that offset on the object.
    const std::string text = file->_GetPDFCode(100).str();
    EXPECT_EQ(file->_GetByteOffset(), 100);
    const std::string n = std::to_string(program.size());
    // /Length and /Length1 both equal the program size, so the stream is stored unfiltered.
    EXPECT_NE(text.find("<< /Length " + n + " /Length1 " + n + " >>\nstream\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 18), "\nendstream\nendobj\n");
}

TEST(PDFFontTest, ObjectsOfEachKindInTheirOrder) {
    FontFinderGuard fonts(FontFinderGuard::Faces{{"Rank Test", "RankTest-Regular.ttf"},
                                                 {"Helvetica", "RankTest-Regular.ttf"},
                                                 {"Rank Restricted", "RankRestricted.ttf"}});
    FontCacheReset reset;
    struct Case {
        const char* family;
        bool embed;
        int objects;
        const char* dictionary;
    } cases[] = {
        {"Rank Test", true, 5,
         "5 0 obj << /Type /Font /Subtype /Type0 /BaseFont /RankTest-Regular /Encoding /Identity-H "
         "/DescendantFonts [ 3 0 R ] /ToUnicode 4 0 R >> endobj\n"},
        {"Rank Test", false, 3,
         "3 0 obj << /Type /Font /Subtype /TrueType /BaseFont /RankTest-Regular /Encoding /WinAnsiEncoding "
         "/FirstChar 0 /LastChar 255 /Widths 2 0 R /FontDescriptor 1 0 R >> endobj\n"},
        {"Helvetica", false, 1,
         "1 0 obj << /Type /Font /Subtype /Type1 /BaseFont /RankTest-Regular /Encoding /WinAnsiEncoding >> "
         "endobj\n"},
        {"Rank Restricted", true, 3, nullptr},
    };
    for (const auto& c : cases) {
        PDFUtil::ClearFontCache();
        PDFObjectList objects;
        // The null placeholder makes the first real object index 1, so list indexes match object
        // numbers.
        objects.Append(nullptr); // stands for the file header
        PDFFontDictionary page;
        // The counts are as follows. Embedding gives 5 objects: file, descriptor, CID font,
        // ToUnicode, Type0. Non-embedded TrueType gives 3: descriptor, widths, font. Type1 gives
        // 1. The restricted face asked to embed gives 3, the same as the non-embedded TrueType
        // case.
        auto font = PDFUtil::CreateOrGetFont(page, objects, c.family, false, false, c.embed);
        EXPECT_EQ(objects.Count() - 1, c.objects) << c.family;
        // The font dictionary is always the last object appended.
        EXPECT_EQ(font->_GetObjectIndex(), objects.Ubound());
        if (c.dictionary) {
            EXPECT_EQ(font->_GetPDFCode(0).str(), c.dictionary) << c.family;
        }
        // A second request on the page, and one from another page, add nothing.
        EXPECT_EQ(PDFUtil::CreateOrGetFont(page, objects, c.family, false, false, c.embed).get(), font.get());
        PDFFontDictionary other;
        EXPECT_EQ(PDFUtil::CreateOrGetFont(other, objects, c.family, false, false, c.embed).get(),
                  font.get());
        EXPECT_EQ(objects.Count() - 1, c.objects);
        // Skips the null placeholder.
        for (auto& o : objects)
            if (o) o->_ClearReferences();
    }
}

TEST(PDFFontTest, TwoLongNamesOfOneFaceGetDistinctResourceNames) {
    FontFinderGuard fonts(
        FontFinderGuard::Faces{{"Rank Test", "RankTest-Regular.ttf"}, {"Helvetica", "RankTest-Regular.ttf"}});
    FontCacheReset reset;
    PDFUtil::ClearFontCache();
    PDFObjectList objects;
    PDFFontDictionary page;
    auto a = PDFUtil::CreateOrGetFont(page, objects, "Rank Test", false, false, false);
    auto b = PDFUtil::CreateOrGetFont(page, objects, "Helvetica", false, false, false);
    EXPECT_EQ(a->PostScriptName().str(), "RankTest-Regular");
    // A second family that resolves to the same face gets the resource name suffixed _2, while
    // /BaseFont keeps the face name.
    EXPECT_EQ(b->PostScriptName().str(), "RankTest-Regular_2");
    EXPECT_NE(b->_GetPDFCode(0).str().find("/BaseFont /RankTest-Regular /Encoding"), std::string::npos);
    for (auto& o : objects)
        o->_ClearReferences();
}

TEST(PDFFontTest, CompanionTexts) {
    FontFinderGuard fonts;
    FontCacheReset reset;
    PDFObjectList objects;
    objects.Append(nullptr);
    PDFFontDictionary page;
    auto font = PDFUtil::CreateOrGetFont(page, objects, "Rank Test", false, false, true);
    // Indexes 1 to 4 hold the font file, descriptor, CID font and ToUnicode map; 5 is the Type0
    // font.
    const std::string descriptor = objects[2]->_GetPDFCode(0).str();
    EXPECT_EQ(descriptor,
              "2 0 obj << /Type /FontDescriptor /FontName /RankTest-Regular /Flags 4 /FontBBox [ 50 -200 "
              "700 800 ] /ItalicAngle 0 /Ascent 800 /Descent -200 /Leading 0 /CapHeight 0 /XHeight 0 "
              "/StemV 500 /AvgWidth 0 /MaxWidth 700 /MissingWidth 0 /FontFile2 1 0 R >> endobj\n");
    const std::string cid = objects[3]->_GetPDFCode(0).str();
    const std::string cidHead = "3 0 obj << /Type /Font /Subtype /CIDFontType2 /BaseFont /RankTest-Regular "
                                "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> "
                                "/FontDescriptor 2 0 R /CIDToGIDMap /Identity /DW 700 /W [ 0 [ 500 250 400 ";
    EXPECT_EQ(cid.substr(0, cidHead.size()), cidHead);
    // The glyphs that share the last advance are listed as one range.
    EXPECT_NE(cid.find("700 ] 97 100 700 ] >> endobj\n"), std::string::npos);
    const std::string toUnicode = objects[4]->_GetPDFCode(0).str();
    // Codes 0-31 show glyph 0, which runs on into the ASCII glyphs and e acute.
    EXPECT_NE(toUnicode.find("endcodespacerange\n1 beginbfrange\n<0000><0060> [<0000><0020><0021>"),
              std::string::npos);
    EXPECT_EQ(toUnicode.find("bfchar"), std::string::npos);
    EXPECT_NE(toUnicode.find("<007E><00E9>]\nendbfrange\nendcmap\n"), std::string::npos);
    const size_t start = toUnicode.find("stream\n") + 7;
    const size_t end = toUnicode.find("endstream");
    // /Length equals the bytes between "stream\n" and "endstream".
    EXPECT_NE(toUnicode.find("<< /Length " + std::to_string(end - start) + " >>"), std::string::npos);

    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("", font).str(), "");
    // The glyph indexes are A 0x22, space 1, euro 0x61, and 0 for the emoji the face lacks.
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("A \xE2\x82\xAC\xF0\x9F\x98\x80", font).str(),
              "<0022000100610000>");
    for (auto& o : objects)
        if (o) o->_ClearReferences();
}

TEST(PDFFontTest, LiteralOperands) {
    FontFinderGuard fonts;
    auto font = Loaded("Rank Test");
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("a(b)c\\d", font).str(), "(a\\(b\\)c\\\\d)");
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("\\", font).str(), "(\\\\)");
    // é and € become single WinAnsi bytes.
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("\xC3\xA9\xE2\x82\xAC", font).str(), "(\xE9\x80)");
    // An embedded NUL passes through unchanged.
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont(fw::String("a\0b", 3), font).str(), std::string("(a\0b)", 5));
    // Characters with no single-byte code, such as the emoji and the stray byte, become "?".
    EXPECT_EQ(PDFUtil::EncodeTextForPDFWithFont("\xF0\x9F\x98\x80\xFF", font).str(), "(\?\?)");
}

TEST(PDFFontTest, LoadFailureRaisesAgainFromTheCache) {
    FontFinderGuard fonts(FontFinderGuard::Faces{{"Broken", "broken-no-hhea.ttf"}});
    FontCacheReset reset;
    PDFUtil::ClearFontCache();
    for (int i = 0; i < 2; ++i) {
        PDFObjectList objects;
        PDFFontDictionary page;
        EXPECT_THROW(PDFUtil::CreateOrGetFont(page, objects, "Broken", false, false, true),
                     PDFDocumentException);
        // A failed load adds nothing to the page's font dictionary.
        EXPECT_EQ(page.Count(), 0);
    }
    // One cache entry remains after both attempts, so the failure is kept and raised again from
    // the cache.
    EXPECT_EQ(PDFUtil::FontCacheCount(), 1);
}

TEST(PDFFontTest, LongFontNames) {
    EXPECT_EQ(PDFUtil::GenerateLongFontName("Times", false, false).str(), "Times");
    EXPECT_EQ(PDFUtil::GenerateLongFontName("Times", true, false).str(), "Times Bold");
    EXPECT_EQ(PDFUtil::GenerateLongFontName("Times", false, true).str(), "Times Italic");
    EXPECT_EQ(PDFUtil::GenerateLongFontName("Times", true, true).str(), "Times Bold Italic");
    // The suffix is appended even when the family already ends with it.
    EXPECT_EQ(PDFUtil::GenerateLongFontName("X Bold", true, false).str(), "X Bold Bold");
    EXPECT_EQ(PDFUtil::EscapePDFName("Ab-c_1").str(), "Ab-c_1");
    // Letters, digits, - and _ stay as they are. Space, #, parentheses and each UTF-8 byte become
    // # plus two hex digits.
    EXPECT_EQ(PDFUtil::EscapePDFName("A B#(\xC3\xA9)").str(), "A#20B#23#28#C3#A9#29");
}

} // namespace
