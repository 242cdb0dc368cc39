/*
 * Reads and writes a report template as one XML element. Sections and properties are written as
 * nested transportable elements inside named wrappers. The header and footer are stored as Base64
 * of their RTF data, and the name as Base64 of its own bytes. The XML constructor first builds the
 * empty template, then overwrites only the fields whose child it finds, so an absent child keeps
 * its default. Register hooks that constructor into the preferences reader under the element name
 * that AsXMLElement writes.
 */
#include "reports/templates/ReportTemplate.h"

#include "filters/FilterDetails.h"
#include "framework/core/Base64.h"
#include "framework/threads/Thread.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"

namespace {

// Width of each line of Base64 text that AppendBase64 writes.
constexpr fw::Integer kBase64LineLength = 76;

void AppendBase64(fw::XmlNode& parent, const char* name, const fw::String& bytes) {
    fw::XmlNode child = TransportManager::NewXMLElement(name);
    child.AppendChild(TransportManager::NewXMLText(fw::EncodeBase64(bytes, kBase64LineLength)));
    parent.AppendChild(child);
}

fw::XmlNode Wrapped(const char* name, const TransportableItem& item) {
    fw::XmlNode wrapper = TransportManager::NewXMLElement(name);
    fw::XmlNode content = item.AsXMLElement();
    // An item without an XML form still leaves an empty wrapper; the reader sees that child but
    // skips it, because it has no content.
    if (content) wrapper.AppendChild(content);
    return wrapper;
}

fw::Ref<fw::StyledText> StyledFromBase64(const fw::String& text) {
    auto styled = fw::New<fw::StyledText>();
    // A new styled text is made for each call, so the header and footer never share one object.
    styled->RTFData(fw::DecodeBase64(text));
    return styled;
}

} // namespace

ReportTemplate::ReportTemplate()
    : Properties(fw::New<TransportableDictionary>()), Filters(fw::New<TransportableArray>()) {}

ReportTemplate::ReportTemplate(const fw::XmlNode& node) : ReportTemplate() {
    for (fw::XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        // The wrapper's first child is the nested element for sections and properties, and the
        // Base64 text node for the texts.
        fw::XmlNode content = child.FirstChild();
        if (content && child.Type() == fw::XmlNode::kElementNode) {
            // fw::String compares without regard to case.
            const fw::String name = child.Name();
            if (name == "TemplateFilters")
                Filters = fw::New<TransportableArray>(content);
            else if (name == "Header")
                Header = StyledFromBase64(content.Value());
            else if (name == "Footer")
                Footer = StyledFromBase64(content.Value());
            else if (name == "ReportName")
                ReportName = fw::DecodeBase64(content.Value());
            else if (name == "Properties")
                Properties = fw::New<TransportableDictionary>(content);
        }
        // Yields after each child so that reading a long template doesn't hold up other threads.
        fw::Thread::YieldToNext();
    }
}

fw::XmlNode ReportTemplate::AsXMLElement() const {
    fw::XmlNode root = TransportManager::NewXMLElement("ReportTemplate");
    // Sections are always written; the header and footer only when set, so a reread leaves a
    // missing one nil.
    root.AppendChild(Wrapped("TemplateFilters", *Filters));
    if (Footer) AppendBase64(root, "Footer", Footer->RTFData());
    if (Header) AppendBase64(root, "Header", Header->RTFData());
    // The name's own bytes are encoded, with no RTF step, matching the plain DecodeBase64 in the
    // reader.
    AppendBase64(root, "ReportName", ReportName);
    if (Properties) root.AppendChild(Wrapped("Properties", *Properties));
    return root;
}

void ReportTemplate::AddFilter(TransportableItemRef item) {
    Filters->Append(std::move(item));
}

fw::Ref<FilterDetails> ReportTemplate::GetFilter(fw::Integer index) const {
    if (index < 0 || index >= filterCount()) return nullptr;
    return fw::RefCast<FilterDetails>(Filters->Item(index));
}

void ReportTemplate::ClearFilters() {
    // Replaces the array rather than emptying it, so anyone still holding the old array keeps its
    // items.
    Filters = fw::New<TransportableArray>();
}

fw::Integer ReportTemplate::filterCount() const {
    return Filters->Count();
}

void ReportTemplate::Register() {
    // Each stored element becomes a new template through the XML constructor.
    TransportManager::RegisterRecordKind("ReportTemplate", [](const fw::XmlNode& e) -> TransportableItemRef {
        return fw::New<ReportTemplate>(e);
    });
}
