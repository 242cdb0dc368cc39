/*
 * Holds the settings of one saved result filter (columns, where and group-by text, display and
 * graph options, font) and converts them to and from XML for TransportManager. AsXMLElement writes
 * one child element per field. The SQL-like texts, the name and DescriptionStyle are
 * base64-encoded, while the other fields are plain text, and the XML constructor reads the same
 * names back in any order. A third constructor builds a graph filter from a competitor-analysis
 * dictionary. Register adds a factory under "FilterDetails" so that TransportManager can rebuild
 * an object from such an element.
 */
#include "FilterDetails.h"

#include "framework/core/Base64.h"
#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableString.h"
#include "support/MGlobals.h"

namespace {

// Base64 output is wrapped into lines of this many characters.
constexpr fw::Integer kBase64LineLength = 76;

void AppendText(fw::XmlNode& parent, const char* name, const fw::String& text) {
    fw::XmlNode child = TransportManager::NewXMLElement(name);
    child.AppendChild(TransportManager::NewXMLText(text));
    parent.AppendChild(child);
}

fw::String Base64(const fw::String& bytes) {
    return fw::EncodeBase64(bytes, kBase64LineLength);
}

} // namespace

// The TransportableItem base is default-constructed, not copied. DescriptionStyle is copied only
// when non-empty, otherwise the new object keeps the value its own initialization gives.
FilterDetails::FilterDetails(const FilterDetails& other)
    : TransportableItem(), Columns(other.Columns), Where(other.Where), GroupBy(other.GroupBy),
      FIltername(other.FIltername), ShowAllResults(other.ShowAllResults), ColumnWidths(other.ColumnWidths),
      ShowAsGraph(other.ShowAsGraph), selectedGraphKeywords(other.selectedGraphKeywords),
      GraphSearchEngineId(other.GraphSearchEngineId), GraphFirstDate(other.GraphFirstDate),
      GraphWebsiteIds(other.GraphWebsiteIds), Font(other.Font), FontSize(other.FontSize),
      FontColor(other.FontColor) {
    if (!other.DescriptionStyle.empty()) DescriptionStyle = other.DescriptionStyle;
}

FilterDetails::FilterDetails(const fw::XmlNode& node) {
    for (fw::XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        fw::XmlNode content = child.FirstChild();
        // An element with no child, such as an empty one, is skipped, so its field keeps its
        // default. Unknown names are ignored, and a repeated name keeps the last value.
        if (!content) continue;
        const fw::String name = child.Name();
        const fw::String text = content.Value();
        // fw::String compares without regard to case.
        if (name == "columns")
            Columns = fw::DecodeBase64(text);
        else if (name == "groupby")
            GroupBy = fw::DecodeBase64(text);
        else if (name == "where")
            Where = fw::DecodeBase64(text);
        else if (name == "name")
            FIltername = fw::DecodeBase64(text);
        else if (name == "descriptionstyle")
            DescriptionStyle = fw::DecodeBase64(text);
        else if (name == "showallresults")
            ShowAllResults = MGlobals::StringToBool(text);
        else if (name == "columnwidths")
            ColumnWidths = text;
        else if (name == "showasgraph")
            ShowAsGraph = MGlobals::StringToBool(text);
        else if (name == "selectedGraphKeywords")
            selectedGraphKeywords = text;
        else if (name == "GraphSearchEngineId")
            GraphSearchEngineId = fw::ValInt64(text);
        else if (name == "GraphWebsiteIds")
            GraphWebsiteIds = text;
        else if (name == "GraphFirstDate")
            GraphFirstDate = text;
        else if (name == "Font")
            Font = text;
        else if (name == "FontSize")
            FontSize = static_cast<fw::Integer>(fw::ValInt64(text));
        else if (name == "FontColor")
            FontColor = TransportableColor(content).Value;
    }
}

// Missing keys take the given fallbacks, so a dictionary holding only "Title" gives search engine
// 1 and websiteIDs and keywordIDs of "0". A present key of the wrong type throws
// IllegalCastException.
FilterDetails::FilterDetails(const TransportableDictionary& analysis) {
    auto text = [&](const char* key, const char* fallback) {
        auto item = analysis.LookUp(key, fw::New<TransportableString>(fallback));
        auto s = fw::RefCast<TransportableString>(item);
        if (!s) throw fw::IllegalCastException(fw::String("FilterDetails: ") + key + " is not a string");
        return s->Value;
    };
    ShowAsGraph = true;
    FIltername = text("Title", "Competitor Analysis");
    auto id =
        fw::RefCast<TransportableInt64>(analysis.LookUp("searchEngineID", fw::New<TransportableInt64>(1)));
    if (!id) throw fw::IllegalCastException("FilterDetails: searchEngineID is not a 64-bit integer");
    GraphSearchEngineId = id->Value;
    GraphWebsiteIds = text("websiteIDs", "0");
    selectedGraphKeywords = text("keywordIDs", "0");
}

// Element names and encodings must match the XML constructor. Fields written as plain text are
// read back unchanged.
fw::XmlNode FilterDetails::AsXMLElement() const {
    fw::XmlNode e = TransportManager::NewXMLElement("FilterDetails");
    AppendText(e, "columns", Base64(Columns));
    AppendText(e, "groupby", Base64(GroupBy));
    AppendText(e, "where", Base64(Where));
    AppendText(e, "name", Base64(FIltername));
    AppendText(e, "descriptionstyle", Base64(DescriptionStyle));
    AppendText(e, "showallresults", MGlobals::BooltoString(ShowAllResults));
    AppendText(e, "columnwidths", ColumnWidths);
    AppendText(e, "showasgraph", MGlobals::BooltoString(ShowAsGraph));
    AppendText(e, "selectedGraphKeywords", selectedGraphKeywords);
    AppendText(e, "GraphSearchEngineId", fw::Str(GraphSearchEngineId));
    AppendText(e, "GraphWebsiteIds", GraphWebsiteIds);
    AppendText(e, "GraphFirstDate", GraphFirstDate);
    AppendText(e, "Font", Font);
    AppendText(e, "FontSize", fw::Str(FontSize));
    // FontColor is nested one level deeper: the reader passes this element's first child, the
    // colour element, to TransportableColor.
    fw::XmlNode color = TransportManager::NewXMLElement("FontColor");
    color.AppendChild(TransportableColor(FontColor).AsXMLElement());
    e.AppendChild(color);
    return e;
}

// Records of this kind can only be rebuilt after this registration has run.
void FilterDetails::Register() {
    TransportManager::RegisterRecordKind("FilterDetails", [](const fw::XmlNode& e) -> TransportableItemRef {
        return fw::New<FilterDetails>(e);
    });
}
