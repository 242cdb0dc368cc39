/*
 * Converts between TransportableItem trees and XML: BuildDocument places an item's element under a
 * "TransportableItem" root, and DecodeTransportableItem turns a document or element back into a
 * new item. Items build their elements through NewXMLElement and its siblings, which create nodes
 * in whatever document Current names. That is the scratch document normally, and the output
 * document while BuildDocument runs. Decoding tries the fixed kind table first, then the registry
 * filled by RegisterRecordKind, then the known record names.
 */
#include "preferences/TransportManager.h"

#include "framework/core/Numbers.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableBinary.h"
#include "preferences/TransportableBoolean.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableDouble.h"
#include "preferences/TransportableFolderItem.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"
#include "preferences/UnregisteredRecord.h"

#include <memory>
#include <unordered_map>

namespace TransportManager {

namespace {

// The scratch document (module field myXMLDoc), made on first use.
fw::XmlDocument& Scratch() {
    // A function-local static, created on the first call and kept for the life of the process, so
    // nodes made in it outlive the call that made them.
    static fw::XmlDocument doc;
    return doc;
}

// While Save runs, elements are made directly in the document being written.
fw::XmlDocument* g_target = nullptr;

fw::XmlDocument& Current() {
    return g_target ? *g_target : Scratch();
}

// Maps element names to factories; it is consulted only for names not in kKinds, so registering a
// built-in name such as "string" has no effect on decoding.
std::unordered_map<fw::String, RecordFactory>& Registry() {
    static std::unordered_map<fw::String, RecordFactory> registry;
    return registry;
}

// One instantiation per kind lets kKinds hold plain function pointers.
template <class T> TransportableItemRef Make(const fw::XmlNode& node) {
    return fw::New<T>(node);
}

struct Kind {
    const char* name;
    TransportableItemRef (*make)(const fw::XmlNode&);
};

// In the order of the format's decoding table.
const Kind kKinds[] = {
    {"string", Make<TransportableString>},         {"binary", Make<TransportableBinary>},
    {"integer", Make<TransportableInteger>},       {"int64", Make<TransportableInt64>},
    {"double", Make<TransportableDouble>},         {"boolean", Make<TransportableBoolean>},
    {"color", Make<TransportableColor>},           {"array", Make<TransportableArray>},
    {"dictionary", Make<TransportableDictionary>}, {"file", Make<TransportableFolderItem>},
};

} // namespace

fw::XmlNode NewXMLElement(const fw::String& name) {
    return Current().CreateElement(name);
}

fw::XmlNode NewXMLText(const fw::String& text) {
    return Current().CreateTextNode(text);
}

fw::XmlNode NewTextElement(const fw::String& name, const fw::String& text) {
    fw::XmlNode element = NewXMLElement(name);
    element.AppendChild(NewXMLText(text));
    return element;
}

fw::XmlNode CopyXMLNode(const fw::XmlNode& node) {
    // Deep import into Current(), so while Save runs the copy lands straight in the output
    // document.
    return Current().ImportNode(node, true);
}

namespace {

fw::XmlDocument BuildDocument(const TransportableItem& item) {
    fw::XmlDocument doc;
    // The previous target is kept and put back by Restore's destructor, so a nested BuildDocument
    // or an exception from AsXMLElement leaves g_target as it was found.
    fw::XmlDocument* previous = g_target;
    g_target = &doc;
    struct Restore {
        fw::XmlDocument* previous;
        ~Restore() { g_target = previous; }
    } restore{previous};
    fw::XmlNode root = doc.CreateElement("TransportableItem");
    fw::XmlNode element = item.AsXMLElement();
    // An item may answer a nil element (a TransportableFolderItem with nothing to write does),
    // which leaves the root empty.
    if (element) {
        // An item may hand back an element it made outside this call.
        if (!(element.OwnerDocument() == doc)) element = doc.ImportNode(element, true);
        root.AppendChild(element);
    }
    doc.AppendChild(root);
    return doc;
}

} // namespace

fw::String Save(const TransportableItem& item) {
    return BuildDocument(item).ToString();
}

bool Save(const TransportableItem& item, const std::function<bool(std::string_view)>& sink) {
    return BuildDocument(item).Write(sink);
}

TransportableItemRef DecodeTransportableItem(const fw::XmlNode& node) {
    if (!node) return TransportableItemRef();
    fw::XmlNode n = node;
    // A document node is stepped down to its first element child; any other node must itself be an
    // element.
    if (n.Type() == fw::XmlNode::kDocumentNode) {
        n = n.FirstChild();
        // Skip a document type declaration or comments before the root.
        while (n && n.Type() != fw::XmlNode::kElementNode)
            n = n.NextSibling();
        if (!n) return TransportableItemRef();
    }
    if (n.Type() != fw::XmlNode::kElementNode) return TransportableItemRef();
    // The wrapper root is unwrapped once, and its first child must be an element, so whitespace
    // text before it decodes to nil.
    if (n.Name() == "TransportableItem") {
        n = n.FirstChild();
        if (!n || n.Type() != fw::XmlNode::kElementNode) return TransportableItemRef();
    }
    fw::String name = n.Name();
    // Built-in kinds come before the registry, and the registry before the known record names:
    // "FilterDetails" gives the owner's class once registered and an UnregisteredRecord before
    // that.
    for (const Kind& kind : kKinds)
        if (name == kind.name) return kind.make(n);
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second(n);
    for (const fw::String& record : RecordKindNames())
        if (name == record) return fw::New<UnregisteredRecord>(n);
    // Any other name decodes to nil, which an array keeps as an empty entry and a dictionary as a
    // key with no item.
    return TransportableItemRef();
}

fw::String ElementText(const fw::XmlNode& element) {
    if (!element) return fw::String();
    fw::XmlNode first = element.FirstChild();
    // Only the first child counts: for <key>ab</key> the answer is "ab", and for an empty element
    // it is "".
    return first ? first.Value() : fw::String();
}

fw::Double ParseNumber(const fw::String& text) {
    return fw::Val(text);
}

void RegisterRecordKind(const fw::String& elementName, RecordFactory factory) {
    // A second registration under the same name replaces the first.
    Registry()[elementName] = std::move(factory);
}

void UnregisterRecordKind(const fw::String& elementName) {
    Registry().erase(elementName);
}

const std::vector<fw::String>& RecordKindNames() {
    // Built once; decoding consults it only for names that are neither built-in nor registered.
    static const std::vector<fw::String> names{"FilterDetails", "ReportTemplate", "Accounts", "AccountItem"};
    return names;
}

} // namespace TransportManager
