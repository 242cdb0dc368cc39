// The report template record: its element (order, Base64 lines), reading it
// back in any case and with damaged parts, and a round trip through the
// preferences file.
#include "reports/templates/ReportTemplate.h"

#include "filters/FilterDetails.h"
#include "framework/core/Base64.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/Preferences.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the names of the direct children of e in document order, so the tests that compare it
// with a vector also check the order of the parts.
std::vector<std::string> ChildNames(const fw::XmlNode& e) {
    std::vector<std::string> names;
    for (fw::XmlNode c = e.FirstChild(); c; c = c.NextSibling())
        names.push_back(c.Name().str());
    return names;
}

// Returns the first direct child with that name, or an empty node that tests false when none
// matches; the tests then read from that empty node instead of failing.
fw::XmlNode Child(const fw::XmlNode& e, const char* name) {
    for (fw::XmlNode c = e.FirstChild(); c; c = c.NextSibling())
        if (c.Name() == name) return c;
    return fw::XmlNode();
}

// The document belongs to the caller, so it still exists after Read returns and the template is
// built from its root element.
fw::Ref<ReportTemplate> Read(fw::XmlDocument& doc, const std::string& xml) {
    doc.LoadXml(xml);
    return fw::New<ReportTemplate>(doc.DocumentElement());
}

// Builds styled text from a single style run that carries every attribute given, so a read-back
// can compare them all through StyleRun(0).
fw::Ref<fw::StyledText> Styled(const char* text, const char* font, fw::Integer size, fw::Color colour,
                               bool bold) {
    auto st = fw::New<fw::StyledText>();
    fw::StyleRun run;
    run.Text = text;
    run.Font = font;
    run.Size = size;
    run.TextColor = colour;
    run.Bold = bold;
    st->AppendStyleRun(run);
    return st;
}

// The preferences' reader knows both records from the start, as in the app.
const bool kRegistered = [] {
    // The lambda runs once during static initialisation, so both Register calls are done before
    // any test in this file starts.
    FilterDetails::Register();
    ReportTemplate::Register();
    return true;
}();

// Element text such as ReportName is stored Base64-encoded, so the tests compare it with the
// encoding of the plain string.
std::string B64(const std::string& s) {
    return fw::EncodeBase64(s).str();
}

// An empty template still writes three parts in a fixed order: an empty array under
// TemplateFilters, an empty ReportName and an empty dictionary under Properties. It writes no
// Header or Footer. Reading it back gives null Header and Footer but a non-null, empty Properties.
TEST(ReportTemplateTest, EmptyTemplateWritesFiltersNameAndPropertiesAndReadsBackEmpty) {
    ReportTemplate t;
    EXPECT_EQ(t.Type(), 0);
    fw::XmlNode e = t.AsXMLElement();
    EXPECT_EQ(e.Name().str(), "ReportTemplate");
    EXPECT_EQ(ChildNames(e), (std::vector<std::string>{"TemplateFilters", "ReportName", "Properties"}));
    EXPECT_EQ(ChildNames(Child(e, "TemplateFilters")), std::vector<std::string>{"array"});
    EXPECT_EQ(Child(e, "TemplateFilters").FirstChild().ChildCount(), 0);
    EXPECT_EQ(TransportManager::ElementText(Child(e, "ReportName")).str(), "");
    EXPECT_EQ(ChildNames(Child(e, "Properties")), std::vector<std::string>{"dictionary"});

    ReportTemplate back(e);
    EXPECT_EQ(back.filterCount(), 0);
    EXPECT_FALSE(back.Header);
    EXPECT_FALSE(back.Footer);
    EXPECT_EQ(back.ReportName.str(), "");
    ASSERT_TRUE(back.Properties);
    EXPECT_EQ(back.Properties->Count(), 0);
}

TEST(ReportTemplateTest, FooterPrecedesHeaderAndLongTextsBreakInto76CharacterLines) {
    ReportTemplate t;
    t.Footer = Styled("Page footer", "Times New Roman", 9, fw::Color(0x336699), false);
    std::string longText;
    // Each pass adds a 30-character sentence, so the header holds 20 × 30 = 600 characters before
    // any styling. Its encoded form is then far longer than two 76-character lines.
    for (int i = 0; i < 20; ++i)
        longText += "A header line of some length. ";
    t.Header = Styled(longText.c_str(), "Arial", 14, fw::Color(0xCC0000), true);
    // The name holds multi-byte UTF-8 sequences, so the Base64 check and the read-back both cover
    // bytes beyond ASCII.
    t.ReportName = "Kundenbericht \xC3\xBC\xE2\x82\xAC"; // beyond ASCII
    fw::XmlNode e = t.AsXMLElement();
    // Footer is written ahead of Header, between TemplateFilters and ReportName.
    EXPECT_EQ(ChildNames(e),
              (std::vector<std::string>{"TemplateFilters", "Footer", "Header", "ReportName", "Properties"}));
    const std::string header = TransportManager::ElementText(Child(e, "Header")).str();
    // The header is split at each newline. Every line that ends in a newline must be exactly 76
    // characters, and only the last may be shorter. start = end + 1 steps over the newline, and
    // once end reaches the size the loop stops.
    size_t start = 0, lines = 0;
    while (start < header.size()) {
        size_t end = header.find('\n', start);
        if (end == std::string::npos) end = header.size();
        ++lines;
        if (end < header.size())
            EXPECT_EQ(end - start, 76u);
        else
            EXPECT_LE(end - start, 76u);
        start = end + 1;
    }
    EXPECT_GT(lines, 2u);
    EXPECT_EQ(TransportManager::ElementText(Child(e, "ReportName")).str(), B64(t.ReportName.str()));

    ReportTemplate back(e);
    ASSERT_TRUE(back.Header);
    ASSERT_TRUE(back.Footer);
    // Reading back decodes the Base64 and parses the styled text. The text comes back equal to the
    // 600-character original, and the first run keeps its font, size, bold flag and colour.
    EXPECT_EQ(back.Header->Text().str(), longText);
    fw::StyleRun run = back.Header->StyleRun(0);
    EXPECT_EQ(run.Font.str(), "Arial");
    EXPECT_EQ(run.Size, 14);
    EXPECT_TRUE(run.Bold);
    EXPECT_EQ(run.TextColor, fw::Color(0xCC0000));
    EXPECT_EQ(back.Footer->Text().str(), "Page footer");
    EXPECT_EQ(back.Footer->StyleRun(0).Font.str(), "Times New Roman");
    EXPECT_EQ(back.ReportName.str(), t.ReportName.str());
}

// Element names are matched without regard to case. "reportname" and later "REPORTNAME" both set
// the name, so the later "second" wins. Unknown is skipped, and the empty header counts as
// missing. The Base64 RTF "{\rtf1 Foot}" yields the text "Foot", and the lower-case properties
// element still fills the dictionary.
TEST(ReportTemplateTest, ReadsNamesInAnyCaseSkipsOthersAndTheLaterDuplicateWins) {
    fw::XmlDocument doc;
    auto t = Read(doc, "<ReportTemplate><reportname>" + B64("first") +
                           "</reportname><Unknown>x</Unknown>"
                           "<REPORTNAME>" +
                           B64("second") +
                           "</REPORTNAME><header></header>"
                           "<FOOTER>" +
                           B64("{\\rtf1 Foot}") +
                           "</FOOTER>"
                           "<properties><dictionary><item><key>report-title</key><string>T</string></item>"
                           "</dictionary></properties></ReportTemplate>");
    EXPECT_EQ(t->ReportName.str(), "second");
    EXPECT_FALSE(t->Header); // an element without content counts as missing
    ASSERT_TRUE(t->Footer);
    EXPECT_EQ(t->Footer->Text().str(), "Foot");
    auto title = fw::RefCast<TransportableString>(t->Properties->Value("report-title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Value.str(), "T");
}

// Damaged parts give partial results rather than a failure. Invalid Base64 and unfinished RTF
// still produce non-null Header and Footer, and a missing Properties element still leaves an empty
// dictionary.
TEST(ReportTemplateTest, DamagedPartsReadWithoutFailing) {
    fw::XmlDocument doc;
    // Invalid Base64 and RTF, a section array with an item that is no
    // section, no Properties at all.
    auto t = Read(doc, "<ReportTemplate><TemplateFilters><array><FilterDetails><name>" + B64("S1") +
                           "</name></FilterDetails><Gadget>1</Gadget><string>x</string></array>"
                           "</TemplateFilters><Header>!!!not base64***</Header>"
                           "<Footer>" +
                           B64("{\\rtf1 {\\fonttbl{\\f0 broken") +
                           "</Footer>"
                           "<ReportName>%%%</ReportName></ReportTemplate>");
    // All three array items count toward filterCount, including Gadget and string. Only the
    // FilterDetails item comes back as a section; GetFilter gives null for the others and for
    // indices 3 and -1, which are out of range.
    EXPECT_EQ(t->filterCount(), 3);
    ASSERT_TRUE(t->GetFilter(0));
    EXPECT_EQ(t->GetFilter(0)->FIltername.str(), "S1");
    EXPECT_FALSE(t->GetFilter(1));
    EXPECT_FALSE(t->GetFilter(2));
    EXPECT_FALSE(t->GetFilter(3));
    EXPECT_FALSE(t->GetFilter(-1));
    EXPECT_TRUE(t->Header);
    EXPECT_TRUE(t->Footer);
    ASSERT_TRUE(t->Properties);
    EXPECT_EQ(t->Properties->Count(), 0);
}

// AddFilter keeps the very object passed in, so GetFilter(0) has the same pointer. An index equal
// to filterCount is already out of range and gives null.
TEST(ReportTemplateTest, SectionsAreHeldByReferenceAndClearedByANewArray) {
    ReportTemplate t;
    auto s = fw::New<FilterDetails>();
    t.AddFilter(s);
    EXPECT_EQ(t.GetFilter(0).get(), s.get());
    EXPECT_FALSE(t.GetFilter(t.filterCount()));
    t.ClearFilters();
    EXPECT_EQ(t.filterCount(), 0);
}

// Save writes the array of one filled and one empty template. Reset drops the values held in
// memory, and Load reads them back, so every check below sees what was saved.
TEST(ReportTemplateTest, RoundTripThroughThePreferencesFile) {
    Preferences::Reset();
    Preferences::TestSetup();

    auto t = fw::New<ReportTemplate>();
    auto s1 = fw::New<FilterDetails>();
    s1->FIltername = "Top ten";
    s1->Where = "rank <= 10";
    s1->ColumnWidths = "100,40";
    auto s2 = fw::New<FilterDetails>();
    s2->FIltername = "Graph";
    s2->ShowAsGraph = true;
    t->AddFilter(s1);
    t->AddFilter(s2);
    t->Header = Styled("Header for (%URL%)", "Verdana", 12, fw::Color(0x112233), false);
    t->ReportName = "Monthly";
    t->Properties->Value("color-tableheader", fw::New<TransportableColor>(fw::Color(0x159AF1)));
    t->Properties->Value("report-title", fw::New<TransportableString>("My title"));
    auto array = fw::New<TransportableArray>();
    array->Append(t);
    array->Append(fw::New<ReportTemplate>());
    Preferences::SetObjectValue("ReportTemplates", array);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    Preferences::Load();

    auto loaded = fw::RefCast<TransportableArray>(Preferences::ObjectValue("ReportTemplates"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Count(), 2);
    auto back = fw::RefCast<ReportTemplate>(loaded->Item(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ReportName.str(), "Monthly");
    ASSERT_EQ(back->filterCount(), 2);
    EXPECT_EQ(back->GetFilter(0)->FIltername.str(), "Top ten");
    EXPECT_EQ(back->GetFilter(0)->Where.str(), "rank <= 10");
    EXPECT_EQ(back->GetFilter(0)->ColumnWidths.str(), "100,40");
    EXPECT_TRUE(back->GetFilter(1)->ShowAsGraph);
    ASSERT_TRUE(back->Header);
    EXPECT_EQ(back->Header->Text().str(), "Header for (%URL%)");
    EXPECT_EQ(back->Header->StyleRun(0).Font.str(), "Verdana");
    // No footer was set, so it reads back as missing, as in the empty-template test.
    EXPECT_FALSE(back->Footer);
    auto colour = fw::RefCast<TransportableColor>(back->Properties->Value("color-tableheader"));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->Value, fw::Color(0x159AF1));
    EXPECT_EQ(fw::RefCast<TransportableString>(back->Properties->Value("report-title"))->Value.str(),
              "My title");
    // The second template, saved with nothing set, still comes back as a ReportTemplate with no
    // sections.
    auto empty = fw::RefCast<ReportTemplate>(loaded->Item(1));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->filterCount(), 0);
    Preferences::Reset();
}

} // namespace
