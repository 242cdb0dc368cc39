/*
 * Holds the libxml2 document together with the nodes that are outside its tree, and supplies
 * helpers the XML wrappers share: one-time library set-up, text sanitising and node linking. A
 * detached node cannot be reached from the document, so xmlFreeDoc would not free it; the
 * destructor therefore frees tracked subtrees first. XmlSafeText is applied to text content,
 * comments and attribute values before they reach libxml2.
 */
#include "framework/xml/XmlDocState.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/xslt.h>

#include <algorithm>
#include <mutex>

namespace fw::xmldetail {

XmlDocState::~XmlDocState() {
    // Collect the roots of detached subtrees first: freeing one may free
    // others that were linked below it.
    std::vector<xmlNodePtr> roots;
    // A tracked node that has a parent again, because it was relinked into the tree or under
    // another detached node, is skipped and freed with whatever now holds it.
    for (xmlNodePtr n : detached)
        if (n->parent == nullptr) roots.push_back(n);
    std::sort(roots.begin(), roots.end());
    // A node tracked twice, for example one removed twice, would otherwise be freed twice; sorting
    // by pointer lets unique drop such repeats.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (xmlNodePtr n : roots)
        xmlFreeNode(n);
    xmlFreeDoc(doc);
}

void EnsureLibraryReady() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Style sheets may neither read nor write files nor use the network.
        xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
        for (auto option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                            XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(prefs, option, xsltSecurityForbid);
        xsltSetDefaultSecurityPrefs(prefs);
    });
}

namespace {

bool Allowed(uint32_t cp) {
    if (cp < 0x20) return cp == 0x09 || cp == 0x0A || cp == 0x0D;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if (cp == 0xFFFE || cp == 0xFFFF) return false;
    return cp <= 0x10FFFF;
}

} // namespace

std::string XmlSafeText(std::string_view s) {
    // Fast path: plain ASCII without forbidden controls.
    bool plain = true;
    for (unsigned char c : s)
        if (c >= 0x80 || (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)) {
            plain = false;
            break;
        }
    if (plain) return std::string(s);

    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: below 0x80 gives 1, 110xxxxx gives 2, 1110xxxx
        // gives 3, 11110xxx gives 4. A stray continuation byte gives 0, which marks it invalid.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // For the bytes C3 A9, the lead contributes 0x03 and the continuation adds 0x29, giving
        // (0x03<<6)|0x29 = 0xE9.
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len != 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Reject overlong forms as invalid UTF-8.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)))
            ok = false;
        if (ok && Allowed(cp)) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out += kReplacement;
            // An invalid sequence advances one byte only, so decoding resynchronises at the next
            // byte. A well-formed but forbidden character is replaced whole.
            i += ok ? len : 1;
        }
    }
    return out;
}

void LinkLast(xmlNodePtr parent, xmlNodePtr child) {
    child->parent = parent;
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last)
        parent->last->next = child;
    else
        parent->children = child;
    parent->last = child;
}

void LinkBefore(xmlNodePtr reference, xmlNodePtr child) {
    xmlNodePtr parent = reference->parent;
    child->parent = parent;
    child->next = reference;
    child->prev = reference->prev;
    if (reference->prev)
        reference->prev->next = child;
    else
        parent->children = child;
    reference->prev = child;
}

} // namespace fw::xmldetail
