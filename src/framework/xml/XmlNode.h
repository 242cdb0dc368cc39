#pragma once
// fw::XmlNode: a node of an XML document (element, text, comment, the
// document itself). A node is a small handle; copies refer to the same node,
// and a default-constructed node is nil (IsNull). Every node keeps its
// document alive. Names: elements by their name, text "#text", comments
// "#comment", documents "#document"; compare names without regard to case
// where the format says so (fw::String's == does).
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <memory>

struct _xmlNode;

namespace fw {

namespace xmldetail {
struct XmlDocState;
}
class XmlDocument;

class XmlNode {
public:
    // Node kinds (the DOM's numbers).
    static constexpr Integer kElementNode = 1;
    static constexpr Integer kTextNode = 3;
    static constexpr Integer kCDATASectionNode = 4;
    static constexpr Integer kEntityReferenceNode = 5;
    static constexpr Integer kProcessingInstructionNode = 7;
    static constexpr Integer kCommentNode = 8;
    static constexpr Integer kDocumentNode = 9;
    static constexpr Integer kDocumentTypeNode = 10;

    XmlNode() = default;

    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    // The same node.
    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.m_node == b.m_node; }

    Integer Type() const;
    String Name() const;
    // Text, comment: its text. Element: the text of all its descendants.
    String Value() const;
    // Text, comment: replaces its text. Element: replaces its children by one text node.
    void Value(const String& value);

    XmlNode Parent() const;
    XmlNode FirstChild() const;
    XmlNode LastChild() const;
    XmlNode NextSibling() const;
    XmlNode PreviousSibling() const;
    Integer ChildCount() const;
    // 0-based; OutOfBoundsException outside 0 ... ChildCount - 1.
    XmlNode Child(Integer index) const;

    // Moves `child` (a node of the same document) to the end of this node's
    // children and answers it. A node of another document must be imported
    // first (XmlDocument::ImportNode): XmlDomException.
    XmlNode AppendChild(const XmlNode& child);
    XmlNode InsertBefore(const XmlNode& child, const XmlNode& reference);
    XmlNode RemoveChild(const XmlNode& child);

    // Attributes of elements; "" when absent.
    String GetAttribute(const String& name) const;
    void SetAttribute(const String& name, const String& value);
    void RemoveAttribute(const String& name);

    XmlDocument OwnerDocument() const;
    // The node's XML text with no whitespace added.
    String ToString() const;

    // For the framework's own use.
    _xmlNode* Raw() const { return m_node; }

protected:
    XmlNode(std::shared_ptr<xmldetail::XmlDocState> state, _xmlNode* node)
        : m_state(std::move(state)), m_node(node) {}
    _xmlNode* Require() const;
    XmlNode Wrap(_xmlNode* node) const { return node ? XmlNode(m_state, node) : XmlNode(); }

    std::shared_ptr<xmldetail::XmlDocState> m_state;
    _xmlNode* m_node = nullptr;

    friend class XmlDocument;
};

} // namespace fw
