#pragma once
// FilterDetails: one saved result filter, and in the same shape one report
// section. Kept in the preferences as the element "FilterDetails" (texts of
// SQL and names in Base64, the rest plain), read back from it, and copied.
#include "framework/core/Color.h"
#include "preferences/TransportableItem.h"

class TransportableDictionary;

class FilterDetails : public TransportableItem {
public:
    FilterDetails() = default;
    // Starts from the defaults and reads the element's children (names
    // without regard to case; the last of a repeated child wins).
    explicit FilterDetails(const fw::XmlNode& node);
    // A copy; Description is not copied.
    FilterDetails(const FilterDetails& other);
    FilterDetails& operator=(const FilterDetails&) = delete;
    // A graph section from a saved competitor analysis.
    explicit FilterDetails(const TransportableDictionary& analysis);

    fw::Integer Type() const override { return kRecord; }
    fw::XmlNode AsXMLElement() const override;

    // Registers the element with the preferences' reader (once, before loading).
    static void Register();

    fw::String Columns;
    fw::String Where;
    fw::String GroupBy;
    fw::String FIltername;
    fw::String Description;      // kept in memory only
    fw::String DescriptionStyle; // RTF bytes
    fw::Boolean ShowAllResults = false;
    fw::String ColumnWidths;
    fw::Boolean ShowAsGraph = false;
    fw::String selectedGraphKeywords;
    fw::Int64 GraphSearchEngineId = 0;
    fw::String GraphFirstDate;
    fw::String GraphWebsiteIds;
    fw::String Font = "Arial";
    fw::Integer FontSize = 11;
    fw::Color FontColor{0x000000};
};
