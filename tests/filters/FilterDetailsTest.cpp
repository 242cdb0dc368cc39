// The saved filter record: its element, reading it back (any order, any case),
// copies, and a graph section from a saved analysis.
#include "filters/FilterDetails.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableString.h"

#include <gtest/gtest.h>

namespace {

// Saves the record inside a TransportableArray and decodes the saved text back, the way a stored
// list of filters travels; registering first lets the decoder build a FilterDetails from its
// element. Answers null if the single item comes back as another type.
fw::Ref<FilterDetails> RoundTrip(const FilterDetails& f) {
    FilterDetails::Register();
    auto array = fw::New<TransportableArray>();
    array->Append(fw::New<FilterDetails>(f));
    fw::String text = TransportManager::Save(*array);
    fw::XmlDocument doc;
    doc.LoadXml(text);
    auto back =
        fw::RefCast<TransportableArray>(TransportManager::DecodeTransportableItem(doc.DocumentElement()));
    EXPECT_TRUE(back);
    EXPECT_EQ(back->Count(), 1);
    return fw::RefCast<FilterDetails>(back->Item(0));
}

// Builds a record straight from a hand-written root element, without the transport layer.
fw::Ref<FilterDetails> Read(const fw::String& xml) {
    fw::XmlDocument doc;
    doc.LoadXml(xml);
    return fw::New<FilterDetails>(doc.DocumentElement());
}

TEST(FilterDetailsTest, DefaultElementHasEveryChildInOrder) {
    FilterDetails f;
    f.FIltername = "My Top Ranking Keywords";
    f.Where = "rank  < 5";
    f.Columns = "keyword,rank,change,lastrank,foundurl";
    f.GroupBy = "name";
    fw::XmlNode e = f.AsXMLElement();
    EXPECT_EQ(e.Name().str(), "FilterDetails");
    std::vector<std::string> names, texts;
    // Collects each child's name and its first text; a child with no content gives an empty text.
    for (fw::XmlNode c = e.FirstChild(); c; c = c.NextSibling()) {
        names.push_back(c.Name().str());
        texts.push_back(c.FirstChild() ? c.FirstChild().Value().str() : "");
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "columns", "groupby", "where", "name", "descriptionstyle", "showallresults",
                         "columnwidths", "showasgraph", "selectedGraphKeywords", "GraphSearchEngineId",
                         "GraphWebsiteIds", "GraphFirstDate", "Font", "FontSize", "FontColor"}));
    // The text fields are stored Base64-encoded, so these expected texts are encodings of the
    // values set above, not the values themselves.
    EXPECT_EQ(texts[0], "a2V5d29yZCxyYW5rLGNoYW5nZSxsYXN0cmFuayxmb3VuZHVybA==");
    EXPECT_EQ(texts[1], "bmFtZQ==");
    EXPECT_EQ(texts[2], "cmFuayAgPCA1");
    // Unset fields keep their defaults: false, id 0, font Arial at size 11, and black, which sits
    // in a nested color element as comma-separated components.
    EXPECT_EQ(texts[5], "false");
    EXPECT_EQ(texts[9], "0");
    EXPECT_EQ(texts[12], "Arial");
    EXPECT_EQ(texts[13], "11");
    EXPECT_EQ(e.LastChild().FirstChild().Name().str(), "color");
    EXPECT_EQ(e.LastChild().FirstChild().FirstChild().Value().str(), "0,0,0");
}

TEST(FilterDetailsTest, WrittenAndReadBackKeepsEverythingButTheDescription) {
    FilterDetails f;
    f.Columns = "foundurl,rank";
    f.Where = "name LIKE '%Ünïcødé 🚀%'";
    f.GroupBy = "keyword";
    // One hundred characters encode to more than one Base64 line, so the reader must accept
    // wrapped text.
    f.FIltername = std::string(100, 'n'); // Base64 longer than one line
    f.Description = "not kept";
    // The length of 10 takes in the embedded NUL and the terminator too, so the style holds bytes
    // a C string would cut short; the round trip must keep every byte.
    f.DescriptionStyle = fw::String(std::string("{\\rtf1\0\xff}", 10));
    f.ShowAllResults = true;
    f.ColumnWidths = "0,12.5";
    f.ShowAsGraph = true;
    f.selectedGraphKeywords = "1,2,";
    // This is 2^53 + 1, which a double cannot hold exactly, so matching it after the round trip
    // shows the id is not carried through floating point.
    f.GraphSearchEngineId = 9007199254740993LL;
    f.GraphFirstDate = "One Year";
    f.GraphWebsiteIds = "4,5";
    f.Font = "";
    f.FontSize = -3;
    f.FontColor = fw::Color(0x102030);
    auto back = RoundTrip(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Columns.str(), f.Columns.str());
    EXPECT_EQ(back->Where.str(), f.Where.str());
    EXPECT_EQ(back->GroupBy.str(), f.GroupBy.str());
    EXPECT_EQ(back->FIltername.str(), f.FIltername.str());
    // The description is the one field left out of the element.
    EXPECT_EQ(back->Description.str(), "");
    EXPECT_EQ(back->DescriptionStyle.str(), f.DescriptionStyle.str());
    EXPECT_TRUE(back->ShowAllResults);
    EXPECT_EQ(back->ColumnWidths.str(), "0,12.5");
    EXPECT_TRUE(back->ShowAsGraph);
    EXPECT_EQ(back->selectedGraphKeywords.str(), "1,2,");
    EXPECT_EQ(back->GraphSearchEngineId, 9007199254740993LL);
    EXPECT_EQ(back->GraphFirstDate.str(), "One Year");
    EXPECT_EQ(back->GraphWebsiteIds.str(), "4,5");
    EXPECT_EQ(back->Font.str(), "Arial"); // an empty child reads as missing
    EXPECT_EQ(back->FontSize, -3);
    EXPECT_EQ(back->FontColor, fw::Color(0x102030));
}

TEST(FilterDetailsTest, ReadsChildrenInAnyOrderAndCaseIgnoringOthers) {
    // Child names match without regard to case, unknown children such as bogus are skipped, and
    // description is ignored even when present.
    auto f = Read("<FilterDetails><WHERE>YQ==</WHERE><description>x</description><fontsize>14pt</fontsize>"
                  "<Name>Yg==</Name><name>Yw==</name><bogus>1</bogus><SHOWASGRAPH>1</SHOWASGRAPH>"
                  "<graphsearchengineid>abc</graphsearchengineid><columns/></FilterDetails>");
    EXPECT_EQ(f->Where.str(), "a");
    EXPECT_EQ(f->FIltername.str(), "c"); // the last occurrence wins
    // A number followed by other text reads as its leading digits; text with no digits reads as 0,
    // and "1" counts as true.
    EXPECT_EQ(f->FontSize, 14);
    EXPECT_TRUE(f->ShowAsGraph);
    EXPECT_EQ(f->GraphSearchEngineId, 0);
    EXPECT_EQ(f->Description.str(), "");
    // An empty child clears its field, and a missing Font falls back to Arial.
    EXPECT_EQ(f->Columns.str(), "");
    EXPECT_EQ(f->Font.str(), "Arial");
}

TEST(FilterDetailsTest, CopiesAreIndependentAndLeaveTheDescription) {
    FilterDetails a;
    a.FIltername = "A";
    a.Description = "desc";
    a.DescriptionStyle = "{\\rtf1}";
    a.FontColor = fw::Color(0xFF0000);
    // The copy has its own strings, so renaming it leaves the source alone; style and colour are
    // copied, the description is not.
    FilterDetails b(a);
    b.FIltername = "B";
    EXPECT_EQ(a.FIltername.str(), "A");
    EXPECT_EQ(b.Description.str(), "");
    EXPECT_EQ(b.DescriptionStyle.str(), "{\\rtf1}");
    EXPECT_EQ(b.FontColor, fw::Color(0xFF0000));
}

TEST(FilterDetailsTest, GraphSectionFromASavedAnalysis) {
    TransportableDictionary empty;
    // From a dictionary with no entries the record takes the defaults of a saved analysis graph:
    // shown as a graph, with that title, engine 1, website and keyword lists of "0" and no
    // condition.
    FilterDetails d(empty);
    EXPECT_TRUE(d.ShowAsGraph);
    EXPECT_EQ(d.FIltername.str(), "Competitor Analysis");
    EXPECT_EQ(d.GraphSearchEngineId, 1);
    EXPECT_EQ(d.GraphWebsiteIds.str(), "0");
    EXPECT_EQ(d.selectedGraphKeywords.str(), "0");
    EXPECT_EQ(d.Where.str(), "");

    TransportableDictionary wrong;
    wrong.Value("Title", fw::New<TransportableInt64>(5));
    // A Title entry of the wrong transportable type throws instead of being skipped.
    EXPECT_THROW(FilterDetails{wrong}, fw::IllegalCastException);
}

} // namespace

namespace {

TEST(FilterDetailsTest, HandEditedElementsReadWithoutFailing) {
    // Bad Base64 decodes to something without throwing; the record stays usable.
    auto bad = Read("<FilterDetails><where>!!not base64@@</where><name>Y</name></FilterDetails>");
    // Text that does not decode cleanly still yields a record, and fields absent from the element
    // stay empty.
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Columns.str(), "");
    // FontColor: no colour element or an empty one: black.
    for (const char* color : {"<FontColor>x</FontColor>", "<FontColor><color/></FontColor>"}) {
        // A Font element placed before a broken colour is still read.
        auto f = Read(std::string("<FilterDetails><Font>Courier</Font>") + color + "</FilterDetails>");
        EXPECT_EQ(f->FontColor, fw::Color(0x000000)) << color;
        EXPECT_EQ(f->Font.str(), "Courier") << color;
    }
    // Lower-case element names work here too; "255,0,0" gives 0xFF0000.
    auto red = Read("<FilterDetails><fontcolor><color>255,0,0</color></fontcolor></FilterDetails>");
    EXPECT_EQ(red->FontColor, fw::Color(0xFF0000));
}

} // namespace
