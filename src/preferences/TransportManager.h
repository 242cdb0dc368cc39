#pragma once
// TransportManager: turns a tree of TransportableItems into one XML document
// and an XML node back into a tree.
//
// Records of other subsystems and the registry
// --------------------------------------------
// A record kept in the preferences (FilterDetails, ReportTemplate,
// FTPAccounts, FTPAccountItem, ...) implements TransportableItem with:
//   - Type() answering TransportableItem::kRecord (0);
//   - AsXMLElement() answering one element named after the record, built
//     with NewXMLElement / NewXMLText / NewTextElement (never attributes:
//     all data is in element names and text; no whitespace between elements);
//   - a constructor from that element (read the first child of each element
//     as its content; ElementText() does that).
// Its owner registers the element name once at start-up, before
// Preferences::Load, so that this code never includes the owner's:
//
//     TransportManager::RegisterRecordKind("FilterDetails",
//         [](const fw::XmlNode& e) -> TransportableItemRef { return fw::New<FilterDetails>(e); });
//
// Names are matched without regard to case. The names of the format's
// records (RecordKindNames()) are known before their owner registers: such
// an element is kept as an UnregisteredRecord and written back unchanged, so
// that nothing of the user's file is lost while a subsystem is absent. Any
// other unknown element decodes to nothing, as the format says.
#include "preferences/TransportableItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace TransportManager {

// A new element or text node in the module's scratch document (or, while
// Save runs, in the document being written).
fw::XmlNode NewXMLElement(const fw::String& name);
fw::XmlNode NewXMLText(const fw::String& text);
// An element holding one text node (`text` may be empty).
fw::XmlNode NewTextElement(const fw::String& name, const fw::String& text);
// A deep copy of a node of any document, in the scratch document.
fw::XmlNode CopyXMLNode(const fw::XmlNode& node);

// The text of a whole document holding `item` under the root
// "TransportableItem" ("$Save" of the format).
fw::String Save(const TransportableItem& item);
// The same text streamed to `sink` in pieces; false when the sink refused one.
bool Save(const TransportableItem& item, const std::function<bool(std::string_view)>& sink);
// A new item from a document, its root "TransportableItem" or any element
// of the format; nil for a nil node or one that names no known kind.
TransportableItemRef DecodeTransportableItem(const fw::XmlNode& node);

// The content of an element: the value of its first child, "" when it has none.
fw::String ElementText(const fw::XmlNode& element);
// The number parse that every numeric kind shares: the leading decimal
// number of the text, 0 when there is none.
fw::Double ParseNumber(const fw::String& text);

using RecordFactory = std::function<TransportableItemRef(const fw::XmlNode&)>;
void RegisterRecordKind(const fw::String& elementName, RecordFactory factory);
void UnregisterRecordKind(const fw::String& elementName);
// "FilterDetails", "ReportTemplate", "Accounts", "AccountItem".
const std::vector<fw::String>& RecordKindNames();

} // namespace TransportManager
