#pragma once
// fw::XmlDocument: an XML document, new or parsed from text. Copies refer to
// the same document.
// Parsing never touches the network, never loads a DTD and never expands
// entities (entity references stay as nodes); a malformed text raises
// XmlException with libxml2's message, the line and the element being read.
// Text that is only whitespace between elements is dropped unless
// PreserveWhitespace is set (an element whose whole content is blank keeps
// it), so indented files read like compact ones. CDATA sections read as text.
// ToString() adds no whitespace: an UTF-8 declaration, a line end, the root.
#include "framework/xml/XmlNode.h"

#include <functional>
#include <string_view>

namespace fw {

class XmlStyleSheet;

class XmlDocument : public XmlNode {
public:
    XmlDocument();
    explicit XmlDocument(const String& xmlText);

    // Replaces the content by the parsed text. `maxBytes` > 0 refuses longer
    // texts (input from the network).
    void LoadXml(const String& xmlText, size_t maxBytes = 0);
    bool PreserveWhitespace() const { return m_preserveWhitespace; }
    void PreserveWhitespace(bool value) { m_preserveWhitespace = value; }

    // New nodes belong to this document and are placed with AppendChild.
    // An element name that is not an XML name raises XmlDomException.
    XmlNode CreateElement(const String& name);
    XmlNode CreateTextNode(const String& text);
    XmlNode CreateComment(const String& text);
    // A copy of a node of any document, owned by this one (not yet placed).
    XmlNode ImportNode(const XmlNode& node, bool deep);

    XmlNode DocumentElement() const;
    String ToString() const;
    // Streams the same text as ToString() to `sink` in pieces, without holding
    // it whole in memory. False as soon as the sink answers false.
    bool Write(const std::function<bool(std::string_view)>& sink) const;
    // Applies a style sheet; answers the result as its output method writes it.
    String Transform(const XmlStyleSheet& style) const;

private:
    explicit XmlDocument(std::shared_ptr<xmldetail::XmlDocState> state);
    bool m_preserveWhitespace = false;

    friend class XmlNode;
};

} // namespace fw
