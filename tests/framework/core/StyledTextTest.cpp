/*
 * Checks StyledText: style runs with font, size, bold, italic, underline and colour, alignment per
 * paragraph, RTF in and out, and editing. A value built with AppendStyleRun and ParagraphAlignment
 * is written by RTFData() and read back by RTFData(String), and ExpectSame compares the two run by
 * run and paragraph by paragraph. Other cases read RTF from another writer, malformed or non-RTF
 * input that must not throw, oversized font sizes, and edits that split, merge and move runs and
 * alignments.
 */
#include "framework/core/StyledText.h"
#include "framework/core/Base64.h"
#include "framework/core/RuntimeException.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {
// Builds one run; an empty font and size 0 are passed through as given, and the colour defaults to
// a default-constructed Color.
StyleRun MakeRun(const char* text, const char* font, Integer size, bool bold = false, bool italic = false,
                 bool underline = false, Color color = Color()) {
    StyleRun r;
    r.Text = text;
    r.Font = font;
    r.Size = size;
    r.Bold = bold;
    r.Italic = italic;
    r.Underline = underline;
    r.TextColor = color;
    return r;
}

void ExpectSame(const StyledText& a, const StyledText& b) {
    ASSERT_EQ(a.StyleRunCount(), b.StyleRunCount());
    for (Integer i = 0; i < a.StyleRunCount(); ++i) {
        StyleRun x = a.StyleRun(i), y = b.StyleRun(i);
        EXPECT_EQ(x.Text.str(), y.Text.str()) << i;
        // Fonts are compared with ExactEquals because String equality ignores case.
        EXPECT_TRUE(x.Font.ExactEquals(y.Font)) << x.Font.str() << " / " << y.Font.str();
        EXPECT_TRUE(x.SameStyle(y)) << i;
    }
    ASSERT_EQ(a.ParagraphCount(), b.ParagraphCount());
    for (Integer p = 0; p < a.ParagraphCount(); ++p)
        EXPECT_EQ(a.ParagraphAlignment(p), b.ParagraphAlignment(p)) << p;
}
} // namespace

TEST(StyledText, RtfRoundTripKeepsTextStylesAndAlignment) {
    StyledText st;
    st.AppendStyleRun(MakeRun("Report for ", "Arial", 16, true));
    // The text holds two-, three- and four-byte UTF-8 sequences, so the writer must escape
    // characters beyond ASCII, including ones outside the 16-bit range.
    st.AppendStyleRun(MakeRun("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Times New Roman", 12, false, true,
                              false, Color(0xCC0000)));
    // Backslash, braces and tab are RTF syntax and must be escaped; the two newlines split the
    // whole text into three paragraphs.
    st.AppendStyleRun(MakeRun("\nback\\slash {braces}\tand tab\n", "", 0, false, false, true));
    st.AppendStyleRun(MakeRun("right", "Arial", 9, false, false, false, Color(0x0000FF)));
    st.ParagraphAlignment(0, StyledText::AlignCenter);
    st.ParagraphAlignment(2, StyledText::AlignRight);
    EXPECT_EQ(st.ParagraphCount(), 3);

    const String rtf = st.RTFData();
    EXPECT_EQ(rtf.str().rfind("{\\rtf1", 0), 0u);
    // 0xC3 is the lead byte of the first two-byte sequence, so its absence shows that text beyond
    // ASCII went out only as escapes.
    EXPECT_EQ(rtf.str().find('\xC3'), std::string::npos); // beyond ASCII only as escapes

    StyledText back;
    back.RTFData(rtf);
    ExpectSame(st, back);
    EXPECT_EQ(back.Text().str(), st.Text().str());

    // Stored as Base64 in 76-character lines, the same text comes back.
    const String stored = EncodeBase64(rtf, 76);
    // A 76-character Base64 line holds 57 input bytes (76 / 4 * 3), so a longer text must wrap
    // onto at least two lines.
    EXPECT_GT(rtf.size(), 57u);
    EXPECT_NE(stored.str().find('\n'), std::string::npos);
    StyledText again;
    again.RTFData(DecodeBase64(stored));
    ExpectSame(st, again);
}

// A ";" ends an entry of the font table, so a name holding one must go out
// escaped: read, written and read again, the name stays whole.
TEST(StyledText, FontNamesHoldingASemicolonStayWhole) {
    StyledText st;
    st.RTFData("{\\rtf1{\\fonttbl{\\f0 A\\u59?B;}}\\f0 x}");
    ASSERT_EQ(st.StyleRunCount(), 1);
    EXPECT_EQ(st.StyleRun(0).Font.str(), "A;B");
    const String written = st.RTFData();
    StyledText back;
    back.RTFData(written);
    ASSERT_EQ(back.StyleRunCount(), 1);
    EXPECT_EQ(back.StyleRun(0).Font.str(), "A;B");
    // Writing what was read gives the same text again, so writing is stable.
    EXPECT_EQ(back.RTFData().str(), written.str());
}

TEST(StyledText, ReadsRtfFromOtherWriters) {
    const char* rtf = "{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038\\cocoasubrtf360\n"
                      "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\froman\\fcharset0 Times-Roman;}\n"
                      "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green128\\blue0;}\n"
                      "{\\*\\expandedcolortbl;;}\n{\\info{\\author someone}}\n"
                      "\\pard\\tx560\\qc\\pardirnatural\n\n"
                      "\\f0\\fs24 \\cf0 Caf\\'e9 \\uc0\\u8364  {\\b bold}\\par\n"
                      "\\pard\\ql\\f1\\fs20\\cf2\\ul Line\\ulnone  \\uc1\\u-3988?x\\emdash\\~}";
    StyledText st;
    st.RTFData(rtf);
    EXPECT_EQ(st.Text().str(), "Caf\xC3\xA9 \xE2\x82\xAC bold\nLine \xEF\x81\xACx\xE2\x80\x94\xC2\xA0");
    ASSERT_EQ(st.StyleRunCount(), 5);
    EXPECT_EQ(st.StyleRun(0).Font.str(), "Helvetica");
    // \fs counts half-points, so \fs24 is size 12 and \fs20 is size 10.
    EXPECT_EQ(st.StyleRun(0).Size, 12);
    EXPECT_TRUE(st.StyleRun(1).Bold);
    EXPECT_EQ(st.StyleRun(3).Font.str(), "Times-Roman");
    EXPECT_TRUE(st.StyleRun(3).Underline);
    // \cf2 picks the third colour-table entry, because the table starts with an empty automatic
    // entry; that entry is red 0, green 128, blue 0.
    EXPECT_EQ(st.StyleRun(3).TextColor, Color(0x008000));
    EXPECT_EQ(st.StyleRun(3).Size, 10);
    EXPECT_EQ(st.ParagraphAlignment(0), StyledText::AlignCenter);
    EXPECT_EQ(st.ParagraphAlignment(1), StyledText::AlignLeft);
}

TEST(StyledText, InvalidDataNeverFails) {
    // 100000 open braces test how deep nesting is handled.
    const std::string deep(100000, '{');
    const std::string cases[] = {
        "",
        "{\\rtf",
        "{\\rtf1 {{{ text",
        "{\\rtf1 }}} after",
        "{\\rtf1 \\u99999999999 \\fs-5 x\\'",
        "{\\rtf1 \\'zz\\",
        "{\\rtf1 " + deep,
        std::string("\0\xFF\x01{\\", 5),
    };
    for (const std::string& c : cases) {
        StyledText st;
        EXPECT_NO_THROW(st.RTFData(String(c)));
        // Whatever was read must also write and read again without throwing.
        EXPECT_NO_THROW(st.RTFData(st.RTFData()));
    }
    StyledText plain;
    // Text that does not start as RTF is read as plain text, with CR LF becoming one newline and
    // so two paragraphs.
    plain.RTFData("first\r\nsecond");
    EXPECT_EQ(plain.Text().str(), "first\nsecond");
    EXPECT_EQ(plain.ParagraphCount(), 2);
    // A byte that is not valid UTF-8 is read as a single-byte character and stored in its UTF-8
    // form.
    plain.RTFData(String(std::string("caf\xE9")));
    EXPECT_EQ(plain.Text().str(), "caf\xC3\xA9");
}

TEST(StyledText, EditingSplitsAndMergesRuns) {
    StyledText st;
    st.AppendStyleRun(MakeRun("Hello (%TODAY%) world", "Arial", 12));
    // Offsets start at 0. "Hello " is 6 characters, so the 9 characters from 6 cover "(%TODAY%)"
    // and the third run starts at 15.
    st.Bold(6, 9, true); // "(%TODAY%)"
    ASSERT_EQ(st.StyleRunCount(), 3);
    EXPECT_EQ(st.StyleRun(1).Text.str(), "(%TODAY%)");
    EXPECT_EQ(st.StyleRunStart(2), 15);

    // The replacement takes the style of the first replaced character.
    st.Replace(6, 9, "21 September 2009");
    ASSERT_EQ(st.StyleRunCount(), 3);
    EXPECT_EQ(st.StyleRun(1).Text.str(), "21 September 2009");
    EXPECT_TRUE(st.StyleRun(1).Bold);
    // A length beyond the end is accepted, and neighbouring runs whose styles now match merge into
    // one.
    st.Bold(0, 100, false);
    EXPECT_EQ(st.StyleRunCount(), 1);
    EXPECT_EQ(st.Text().str(), "Hello 21 September 2009 world");

    // Paragraph alignments travel with their paragraphs.
    StyledText p;
    p.Text("one\ntwo\nthree");
    p.ParagraphAlignment(2, StyledText::AlignRight);
    // Offset 3 is the first newline, and replacing it joins two paragraphs, so the right alignment
    // of "three" moves from index 2 to index 1.
    p.Replace(3, 1, " "); // joins paragraphs 0 and 1
    EXPECT_EQ(p.ParagraphCount(), 2);
    EXPECT_EQ(p.ParagraphAlignment(1), StyledText::AlignRight);

    // st now has one run and one paragraph, so these indexes are out of range, as is any negative
    // one.
    EXPECT_THROW(st.StyleRun(1), OutOfBoundsException);
    EXPECT_THROW(st.ParagraphAlignment(5), OutOfBoundsException);
    EXPECT_THROW(st.RemoveStyleRun(-1), OutOfBoundsException);
}

TEST(StyledText, EnormousFontSizesAreClampedNotOverflowed) {
    for (const char* rtf : {"{\\rtf1 \\fs2147483647 big}", "{\\rtf1 \\fs99999999999999 big}"}) {
        StyledText st;
        st.RTFData(rtf);
        ASSERT_EQ(st.StyleRunCount(), 1);
        // A size at the 32-bit limit and one beyond it both end at 32767, and writing and reading
        // again keeps 32767.
        EXPECT_EQ(st.StyleRun(0).Size, 32767) << rtf;
        StyledText again;
        again.RTFData(st.RTFData());
        EXPECT_EQ(again.StyleRun(0).Size, 32767) << rtf;
    }
}

TEST(StyledText, FontNamesBeyondAsciiSurviveTheRoundTrip) {
    StyledText st;
    st.AppendStyleRun(MakeRun("text", "\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E Sans", 12));
    st.AppendStyleRun(MakeRun(" more", "Caf\xC3\xA9 Serif", 12));
    StyledText back;
    back.RTFData(st.RTFData());
    ExpectSame(st, back);
}

TEST(StyledText, ControlCharactersAreNotText) {
    StyledText st;
    st.RTFData("{\\rtf1 \x01\\b a\\'01b\\u2?c\td}");
    EXPECT_EQ(st.Text().str(), "abc\td");
    ASSERT_EQ(st.StyleRunCount(), 1);
    StyledText back;
    back.RTFData(st.RTFData());
    ExpectSame(st, back);
    StyledText plain; // not RTF: plain text, read by the same rule
    // The length 6 keeps the embedded NUL, which is dropped along with 0x01 and 0x1F.
    plain.RTFData(String(std::string("\x01\0x\ty\x1F", 6)));
    EXPECT_EQ(plain.Text().str(), "x\ty");
}
