/*
 * Implements node navigation, editing and serialisation as direct operations on the libxml2 node
 * the wrapper points at; each public method first rejects a nil wrapper through Require. Tree
 * edits keep the shared state's detached list in step: nodes taken out of the tree are tracked so
 * the document frees them. Nodes put in are linked with LinkLast or LinkBefore, so libxml2 does
 * not merge adjacent text nodes. InsertBefore applies the DOM placement rules and raises
 * XmlDomException named after the DOM error codes.
 */
#include "framework/xml/XmlNode.h"

#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocState.h"
#include "framework/xml/XmlDocument.h"

#include <libxml/tree.h>

namespace fw {

using xmldetail::LinkBefore;
using xmldetail::LinkLast;
using xmldetail::XmlSafeText;

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

String FromXml(const xmlChar* s) {
    return s ? String(reinterpret_cast<const char*>(s)) : String();
}

String TakeXml(xmlChar* s) {
    String out = FromXml(s);
    if (s) xmlFree(s);
    return out;
}

// Walks from node up through its parents. Used to refuse inserting a node into itself or into one
// of its own descendants.
bool IsAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node) {
    for (xmlNodePtr n = node; n; n = n->parent)
        if (n == candidate) return true;
    return false;
}

bool CanHoldChildren(xmlNodePtr n) {
    return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE || n->type == XML_DOCUMENT_FRAG_NODE;
}

} // namespace

_xmlNode* XmlNode::Require() const {
    if (!m_node) throw NilObjectException("Nil XmlNode");
    return m_node;
}

Integer XmlNode::Type() const {
    Integer t = static_cast<Integer>(Require()->type);
    // HTML documents report the plain document type, so callers see one document kind.
    return t == XML_HTML_DOCUMENT_NODE ? kDocumentNode : t;
}

String XmlNode::Name() const {
    xmlNodePtr n = Require();
    switch (n->type) {
    case XML_ELEMENT_NODE:
        // An element item in a namespace with prefix x reads "x:item"; a default namespace has no
        // prefix and reads "item".
        if (n->ns && n->ns->prefix) return FromXml(n->ns->prefix) + ":" + FromXml(n->name);
        return FromXml(n->name);
    case XML_TEXT_NODE:
        return "#text";
    case XML_CDATA_SECTION_NODE:
        return "#cdata-section";
    case XML_COMMENT_NODE:
        return "#comment";
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
        return "#document";
    case XML_DOCUMENT_FRAG_NODE:
        return "#document-fragment";
    default:
        return FromXml(n->name);
    }
}

String XmlNode::Value() const {
    xmlNodePtr n = Require();
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return FromXml(n->content);
    case XML_ELEMENT_NODE:
        // An element's value is all its descendant text joined, allocated by libxml2 and freed by
        // TakeXml.
        return TakeXml(xmlNodeGetContent(n));
    default:
        return String();
    }
}

void XmlNode::Value(const String& value) {
    xmlNodePtr n = Require();
    std::string safe = XmlSafeText(value.str());
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        // Raw content: no entity parsing for these node kinds.
        xmlNodeSetContentLen(n, X(safe), static_cast<int>(safe.size()));
        break;
    case XML_ELEMENT_NODE: {
        // Old children are unlinked and tracked, not freed, because wrappers may still point at
        // them; the document frees them later.
        while (n->children) {
            xmlNodePtr c = n->children;
            xmlUnlinkNode(c);
            m_state->Track(c);
        }
        xmlNodePtr text = xmlNewDocTextLen(n->doc, X(safe), static_cast<int>(safe.size()));
        LinkLast(n, text);
        break;
    }
    default:
        throw XmlDomException("This kind of node has no value", 0, Name());
    }
}

XmlNode XmlNode::Parent() const {
    return Wrap(Require()->parent);
}
XmlNode XmlNode::FirstChild() const {
    return Wrap(Require()->children);
}
XmlNode XmlNode::LastChild() const {
    return Wrap(Require()->last);
}
XmlNode XmlNode::NextSibling() const {
    return Wrap(Require()->next);
}
XmlNode XmlNode::PreviousSibling() const {
    return Wrap(Require()->prev);
}

Integer XmlNode::ChildCount() const {
    xmlNodePtr n = Require();
    // Any other node kind counts 0, whatever libxml2 keeps under its children pointer.
    if (!CanHoldChildren(n)) return 0;
    Integer count = 0;
    for (xmlNodePtr c = n->children; c; c = c->next)
        ++count;
    return count;
}

XmlNode XmlNode::Child(Integer index) const {
    xmlNodePtr n = Require();
    if (index >= 0 && CanHoldChildren(n)) {
        xmlNodePtr c = n->children;
        // Walking the list costs index steps. Index 2 of a node with two children leaves c null
        // and raises, as a negative index does.
        for (Integer i = 0; c && i < index; ++i)
            c = c->next;
        if (c) return Wrap(c);
    }
    throw OutOfBoundsException("XmlNode.Child index out of range");
}

XmlNode XmlNode::InsertBefore(const XmlNode& child, const XmlNode& reference) {
    xmlNodePtr parent = Require();
    xmlNodePtr c = child.Require();
    if (reference && reference.m_node->parent != parent)
        throw XmlDomException("NOT_FOUND_ERR: the reference node is not a child of this node", 0, Name());
    if (c->doc != parent->doc || (child.m_state != m_state))
        throw XmlDomException("WRONG_DOCUMENT_ERR: the node belongs to another document; import it first", 0,
                              child.Name());
    // Refuses a parent that cannot hold children, a document or attribute node as the child, and
    // any cycle; for example, appending A to its own child B finds A among B's ancestors.
    if (!CanHoldChildren(parent) || c->type == XML_DOCUMENT_NODE || c->type == XML_ATTRIBUTE_NODE ||
        IsAncestorOrSelf(c, parent))
        throw XmlDomException("HIERARCHY_REQUEST_ERR: the node cannot be placed here", 0, child.Name());
    // Moving the existing root within its document passes; any other element added beside a root
    // is refused.
    if (parent->type == XML_DOCUMENT_NODE && c->type == XML_ELEMENT_NODE) {
        xmlNodePtr root = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent));
        if (root && root != c)
            throw XmlDomException("HIERARCHY_REQUEST_ERR: a document has one root element", 0, child.Name());
    }
    // Inserting a node before itself changes nothing; linking it relative to its own pointers
    // would corrupt the list.
    if (reference && reference.m_node == c) return child;
    // Unlinking first lets a node move within the same parent. A node still in the detached list
    // now has a parent, so the document's destructor skips it.
    if (c->parent) xmlUnlinkNode(c);
    if (reference)
        LinkBefore(reference.m_node, c);
    else
        LinkLast(parent, c);
    return child;
}

XmlNode XmlNode::AppendChild(const XmlNode& child) {
    return InsertBefore(child, XmlNode());
}

XmlNode XmlNode::RemoveChild(const XmlNode& child) {
    xmlNodePtr parent = Require();
    xmlNodePtr c = child.Require();
    if (c->parent != parent)
        throw XmlDomException("NOT_FOUND_ERR: the node is not a child of this node", 0, child.Name());
    xmlUnlinkNode(c);
    // It may be tracked more than once; the destructor removes the repeats.
    m_state->Track(c);
    return child;
}

String XmlNode::GetAttribute(const String& name) const {
    xmlNodePtr n = Require();
    // A missing attribute also reads as empty, so absent and empty cannot be told apart.
    if (n->type != XML_ELEMENT_NODE) return String();
    return TakeXml(xmlGetProp(n, X(name.str())));
}

void XmlNode::SetAttribute(const String& name, const String& value) {
    xmlNodePtr n = Require();
    if (n->type != XML_ELEMENT_NODE) throw XmlDomException("Only elements have attributes", 0, Name());
    if (xmlValidateName(X(name.str()), 0) != 0)
        throw XmlDomException("INVALID_CHARACTER_ERR: \"" + name + "\" is not an XML name", 0, Name());
    std::string safe = XmlSafeText(value.str());
    xmlSetProp(n, X(name.str()), X(safe));
}

void XmlNode::RemoveAttribute(const String& name) {
    xmlNodePtr n = Require();
    if (n->type != XML_ELEMENT_NODE) return;
    if (xmlAttrPtr a = xmlHasProp(n, X(name.str()))) xmlRemoveProp(a);
}

XmlDocument XmlNode::OwnerDocument() const {
    Require();
    // A new wrapper sharing this state; its PreserveWhitespace starts false.
    return XmlDocument(m_state);
}

String XmlNode::ToString() const {
    xmlNodePtr n = Require();
    // The document node goes through XmlDocument::ToString, so the output carries the declaration
    // and no final line end.
    if (n->type == XML_DOCUMENT_NODE) return OwnerDocument().ToString();
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, n->doc, n, 0, 0);
    String out(std::string(reinterpret_cast<const char*>(xmlBufferContent(buf)),
                           static_cast<size_t>(xmlBufferLength(buf))));
    xmlBufferFree(buf);
    return out;
}

} // namespace fw
