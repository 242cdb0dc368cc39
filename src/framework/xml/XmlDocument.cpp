/*
 * Creates, parses, serialises and transforms XML documents on top of libxml2 and libxslt. An
 * XmlDocument is an XmlNode whose node pointer is the xmlDoc itself. Every node it creates shares
 * its XmlDocState, so those nodes keep the document alive; LoadXml installs a new state and leaves
 * earlier nodes on the old one. Created and imported nodes start detached and are tracked in the
 * state. Parse and XSLT errors are caught through callbacks into local buffers and raised as
 * XmlException. ToString and Write both drop the final line end that libxml2 appends.
 */
#include "framework/xml/XmlDocument.h"

#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocState.h"
#include "framework/xml/XmlStyleSheet.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <climits>

namespace fw {

using xmldetail::XmlDocState;
using xmldetail::XmlSafeText;

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

// LoadXml checks for a parse failure before calling this, so a null here means libxml2 could not
// allocate.
std::shared_ptr<XmlDocState> NewState(xmlDocPtr doc) {
    if (!doc) throw OutOfMemoryException("Could not create an XML document");
    return std::make_shared<XmlDocState>(doc);
}

// libxml2 messages end in a line end; trailing newlines and spaces are cut. A null message gets a
// generic text.
String TrimMessage(const char* message) {
    std::string m = message ? message : "XML parse error";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' '))
        m.pop_back();
    return String(m);
}

struct FirstError {
    bool seen = false;
    String message;
    Integer line = 0;
    String node;
};

void RecordFirstError(void* data, xmlErrorPtr err) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(data);
    auto* first = ctxt ? static_cast<FirstError*>(ctxt->_private) : nullptr;
    // The FirstError is found through the context's _private field, which LoadXml sets. Warnings
    // and every error after the first are ignored, so the message describes the first real error.
    if (!first || first->seen || !err || err->level < XML_ERR_ERROR) return;
    first->seen = true;
    first->message = TrimMessage(err->message);
    first->line = err->line;
    if (ctxt->name) first->node = String(reinterpret_cast<const char*>(ctxt->name));
}

} // namespace

XmlDocument::XmlDocument() : XmlNode() {
    xmldetail::EnsureLibraryReady();
    // The document node itself serves as this wrapper's node, so navigation starts at the
    // document.
    m_state = NewState(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    m_node = reinterpret_cast<xmlNodePtr>(m_state->doc);
}

XmlDocument::XmlDocument(const String& xmlText) : XmlDocument() {
    LoadXml(xmlText);
}

XmlDocument::XmlDocument(std::shared_ptr<XmlDocState> state)
    : XmlNode(state, reinterpret_cast<xmlNodePtr>(state->doc)) {}

void XmlDocument::LoadXml(const String& xmlText, size_t maxBytes) {
    xmldetail::EnsureLibraryReady();
    if (maxBytes > 0 && xmlText.size() > maxBytes)
        throw XmlException("The XML text is larger than " + String(std::to_string(maxBytes)) + " bytes", 0);
    // xmlCtxtReadMemory takes an int length, so anything above INT_MAX would overflow the cast
    // below.
    if (xmlText.size() > static_cast<size_t>(INT_MAX)) throw XmlException("The XML text is too large", 0);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw OutOfMemoryException("Could not create an XML parser");
    // Keep the first error with the element open at that moment.
    FirstError first;
    // `first` lives on this stack frame; the context is freed on both the failure path and the
    // success path before returning, so the pointer never outlives it.
    ctxt->_private = &first;
    ctxt->sax->serror = RecordFirstError;
    // Never NOENT or DTDLOAD: no entity expansion, no outside documents.
    int options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (!m_preserveWhitespace) options |= XML_PARSE_NOBLANKS;
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, xmlText.data(), static_cast<int>(xmlText.size()), nullptr, nullptr, options);
    if (!doc) {
        xmlErrorPtr err = xmlCtxtGetLastError(ctxt);
        // If the callback never ran, the context's last error is used instead; the node name then
        // stays empty.
        if (!first.seen && err) {
            first.message = TrimMessage(err->message);
            first.line = err->line;
        }
        xmlFreeParserCtxt(ctxt);
        throw XmlException(first.seen || err ? first.message : String("The XML text is not well-formed"),
                           first.line, first.node);
    }
    xmlFreeParserCtxt(ctxt);
    m_state = NewState(doc);
    m_node = reinterpret_cast<xmlNodePtr>(doc);
}

XmlNode XmlDocument::CreateElement(const String& name) {
    if (xmlValidateName(X(name.str()), 0) != 0)
        throw XmlDomException("INVALID_CHARACTER_ERR: \"" + name + "\" is not an XML name", 0, name);
    xmlNodePtr n = xmlNewDocNode(m_state->doc, nullptr, X(name.str()), nullptr);
    if (!n) throw OutOfMemoryException("Could not create an XML element");
    // Tracked so that the document frees the node if it is never placed; once linked, it has a
    // parent and the destructor skips it.
    m_state->Track(n);
    return XmlNode(m_state, n);
}

XmlNode XmlDocument::CreateTextNode(const String& text) {
    std::string safe = XmlSafeText(text.str());
    xmlNodePtr n = xmlNewDocTextLen(m_state->doc, X(safe), static_cast<int>(safe.size()));
    if (!n) throw OutOfMemoryException("Could not create an XML text node");
    m_state->Track(n);
    return XmlNode(m_state, n);
}

XmlNode XmlDocument::CreateComment(const String& text) {
    // "--" may not occur in a comment, nor may it end with "-".
    std::string safe;
    for (char c : XmlSafeText(text.str())) {
        // A space is put between two dashes: "a--b-" becomes "a- -b-", and the line after the loop
        // adds a final space, giving "a- -b- ".
        if (c == '-' && !safe.empty() && safe.back() == '-') safe += ' ';
        safe += c;
    }
    if (!safe.empty() && safe.back() == '-') safe += ' ';
    xmlNodePtr n = xmlNewDocComment(m_state->doc, X(safe));
    if (!n) throw OutOfMemoryException("Could not create an XML comment");
    m_state->Track(n);
    return XmlNode(m_state, n);
}

XmlNode XmlDocument::ImportNode(const XmlNode& node, bool deep) {
    xmlNodePtr src = node.Require();
    if (src->type == XML_DOCUMENT_NODE || src->type == XML_HTML_DOCUMENT_NODE)
        throw XmlDomException("NOT_SUPPORTED_ERR: a document cannot be imported", 0, "#document");
    // Mode 1 copies recursively; mode 2 copies attributes and namespaces but no children.
    xmlNodePtr copy = xmlDocCopyNode(src, m_state->doc, deep ? 1 : 2);
    if (!copy) throw OutOfMemoryException("Could not copy an XML node");
    m_state->Track(copy);
    return XmlNode(m_state, copy);
}

XmlNode XmlDocument::DocumentElement() const {
    return Wrap(xmlDocGetRootElement(m_state->doc));
}

namespace {

// Passes libxml2's output on, holding back the final byte so that the line
// end libxml2 adds after the root element can be dropped.
struct SinkState {
    const std::function<bool(std::string_view)>* sink;
    bool failed = false;
    bool hasPending = false;
    char pending = 0;
};

// Every call forwards all but its last byte and keeps that byte; the byte kept from the previous
// call goes out first, so order holds. For example, "<a/" sends "<a" and keeps "/", then ">\n"
// sends "/" and ">" and keeps the line end, which Write drops.
int SinkWrite(void* context, const char* buffer, int len) {
    auto* st = static_cast<SinkState*>(context);
    // After a failure, -1 tells libxml2 to stop; zero-length writes are acknowledged without
    // touching the kept byte.
    if (st->failed || len <= 0) return st->failed ? -1 : len;
    if (st->hasPending && !(*st->sink)(std::string_view(&st->pending, 1))) st->failed = true;
    if (!st->failed && len > 1 && !(*st->sink)(std::string_view(buffer, static_cast<size_t>(len - 1))))
        st->failed = true;
    st->pending = buffer[len - 1];
    st->hasPending = true;
    return st->failed ? -1 : len;
}

// Nothing to close; Write flushes the kept byte itself after xmlSaveClose.
int SinkClose(void*) {
    return 0;
}

} // namespace

bool XmlDocument::Write(const std::function<bool(std::string_view)>& sink) const {
    SinkState st{&sink};
    xmlSaveCtxtPtr ctxt = xmlSaveToIO(SinkWrite, SinkClose, &st, "UTF-8", XML_SAVE_AS_XML);
    if (!ctxt) throw OutOfMemoryException("Could not write the XML document");
    xmlSaveDoc(ctxt, m_state->doc);
    // xmlSaveClose flushes, so every SinkWrite has run before the kept byte is checked.
    xmlSaveClose(ctxt);
    if (!st.failed && st.hasPending && st.pending != '\n')
        st.failed = !sink(std::string_view(&st.pending, 1));
    return !st.failed;
}

String XmlDocument::ToString() const {
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(m_state->doc, &mem, &size, "UTF-8", 0);
    if (!mem) throw OutOfMemoryException("Could not write the XML document");
    std::string out(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
    xmlFree(mem);
    // Dropped so the text matches what Write streams.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return String(std::move(out));
}

namespace {

// The error callback reaches the caller's local string only through this pointer. It is null
// outside Transform and style sheet parsing, so a message raised at any other time is dropped.
thread_local std::string* g_xsltErrors = nullptr;

void CollectXsltError(void*, const char* format, ...) {
    if (!g_xsltErrors) return;
    char buf[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    *g_xsltErrors += buf;
}

} // namespace

String XmlDocument::Transform(const XmlStyleSheet& style) const {
    std::string errors;
    g_xsltErrors = &errors;
    xsltSetGenericErrorFunc(nullptr, CollectXsltError);
    xsltTransformContextPtr ctxt = xsltNewTransformContext(style.Raw(), m_state->doc);
    xmlDocPtr result =
        ctxt ? xsltApplyStylesheetUser(style.Raw(), m_state->doc, nullptr, nullptr, nullptr, ctxt) : nullptr;
    if (ctxt) xsltFreeTransformContext(ctxt);
    // Reset before any throw, so the pointer never outlives the local string it points at.
    xsltSetGenericErrorFunc(nullptr, nullptr);
    g_xsltErrors = nullptr;
    if (!result) throw XmlException(TrimMessage(errors.empty() ? "The transform failed" : errors.c_str()), 0);
    xmlChar* mem = nullptr;
    int size = 0;
    // Serialises according to the sheet's output method; an empty result can leave mem null, which
    // gives "".
    xsltSaveResultToString(&mem, &size, result, style.Raw());
    xmlFreeDoc(result);
    std::string out = mem ? std::string(reinterpret_cast<const char*>(mem), static_cast<size_t>(size)) : "";
    if (mem) xmlFree(mem);
    return String(std::move(out));
}

XmlStyleSheet::XmlStyleSheet(const String& xsltText) {
    XmlDocument source(xsltText); // parse errors raise XmlException
    // xsltParseStylesheetDoc owns the document it is given once it succeeds, whereas source's
    // document is freed with its state at scope end; hence a copy. On failure the copy is freed
    // here.
    xmlDocPtr copy = xmlCopyDoc(reinterpret_cast<xmlDocPtr>(source.Raw()), 1);
    std::string errors;
    g_xsltErrors = &errors;
    xsltSetGenericErrorFunc(nullptr, CollectXsltError);
    xsltStylesheetPtr style = copy ? xsltParseStylesheetDoc(copy) : nullptr;
    xsltSetGenericErrorFunc(nullptr, nullptr);
    g_xsltErrors = nullptr;
    if (!style) {
        if (copy) xmlFreeDoc(copy);
        throw XmlException(TrimMessage(errors.empty() ? "Not a valid style sheet" : errors.c_str()), 0);
    }
    // Copies of the style sheet share it, and xsltFreeStylesheet runs once when the last copy
    // goes, freeing the copied document with it.
    m_style = std::shared_ptr<_xsltStylesheet>(style, xsltFreeStylesheet);
}

} // namespace fw
