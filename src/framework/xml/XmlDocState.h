#pragma once
// Internal: the libxml2 document behind XmlDocument and every XmlNode made
// from it. Nodes keep the state alive, so a node outlives its XmlDocument
// object safely. Nodes created but never linked into the tree, or removed
// from it, are tracked and freed with the document.
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace fw::xmldetail {

struct XmlDocState {
    explicit XmlDocState(xmlDocPtr d) : doc(d) {}
    ~XmlDocState();
    XmlDocState(const XmlDocState&) = delete;
    XmlDocState& operator=(const XmlDocState&) = delete;

    void Track(xmlNodePtr node) { detached.push_back(node); }

    xmlDocPtr doc;
    std::vector<xmlNodePtr> detached;
};

// One-time set-up of libxml2 and libxslt (security defaults).
void EnsureLibraryReady();

// Text that XML 1.0 can carry: invalid UTF-8 bytes and characters XML forbids
// (controls other than TAB, LF, CR; U+FFFE, U+FFFF) become U+FFFD, so that
// whatever is written can be read back.
std::string XmlSafeText(std::string_view bytes);

// Links `child` as the last child of `parent` without libxml2's merging of
// adjacent text nodes (which would free a node a wrapper still points at).
void LinkLast(xmlNodePtr parent, xmlNodePtr child);
void LinkBefore(xmlNodePtr reference, xmlNodePtr child);

} // namespace fw::xmldetail
