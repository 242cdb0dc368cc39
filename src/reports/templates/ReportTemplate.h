#pragma once
// ReportTemplate: the saved layout of a report: its sections in order, an
// optional header and footer (styled text), the name shown in the template
// pop-up and the appearance settings by key. Kept in the preferences as the
// element "ReportTemplate" (texts as Base64 of their bytes in 76-character
// lines) inside the array "ReportTemplates". Shared: holders see one object.
#include "framework/core/Ref.h"
#include "framework/core/StyledText.h"
#include "preferences/TransportableItem.h"

class FilterDetails;
class TransportableArray;
class TransportableDictionary;

class ReportTemplate : public TransportableItem {
public:
    // An empty template: no sections, no header or footer, empty name and
    // an empty Properties dictionary.
    ReportTemplate();
    // Starts empty and reads the element's children (names without regard to
    // case; children without content are skipped; the later of a repeated
    // child wins). Never fails on bad Base64 or RTF.
    explicit ReportTemplate(const fw::XmlNode& node);
    ReportTemplate(const ReportTemplate&) = delete;
    ReportTemplate& operator=(const ReportTemplate&) = delete;

    fw::Integer Type() const override { return kRecord; }
    fw::XmlNode AsXMLElement() const override;

    // Appends the item itself (not a copy).
    void AddFilter(TransportableItemRef item);
    // The section at a 0-based index; nil outside 0...filterCount-1 or when
    // the item there is not a section.
    fw::Ref<FilterDetails> GetFilter(fw::Integer index) const;
    void ClearFilters();
    fw::Integer filterCount() const;

    // Registers the element with the preferences' reader (once, before loading).
    static void Register();

    fw::Ref<fw::StyledText> Header; // nil: no header
    fw::Ref<fw::StyledText> Footer; // nil: no footer
    fw::String ReportName;
    fw::Ref<TransportableDictionary> Properties;

private:
    fw::Ref<TransportableArray> Filters;
};
