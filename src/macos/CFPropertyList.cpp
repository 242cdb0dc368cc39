// XML property lists read into in-process Core Foundation objects.
#include "CFRegistry.h"

#include "framework/core/Base64.h"
#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocument.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace macos {

using namespace cfdetail;

namespace {

// Thrown by the reading helpers for malformed or unsupported input.
// CFPropertyListCreateFromXMLData catches it and passes its message to the error string.
struct PlistError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps each made object once; what is left owned is released on failure.
class Builder {
public:
    // Runs when reading throws before Release. Each object kept so far then loses the retain the
    // builder took for it.
    ~Builder() {
        for (CFTypeRef r : m_owned)
            CFRelease(r);
    }
    // Every object the reader makes passes through here, dictionary keys included. A zero handle
    // aborts the whole read, and the objects already kept stay owned so they can be cleaned up.
    CFTypeRef Keep(CFTypeRef r) {
        if (r == 0) throw PlistError("an object could not be made");
        m_owned.push_back(r);
        return r;
    }
    CFTypeRef Release(CFTypeRef root) {
        // The root and its children now hold one another; the builder lets go
        // of everything except the root's own retain.
        for (CFTypeRef r : m_owned)
            if (r != root) CFRelease(r);
        // Clearing the list means the destructor releases nothing a second time once the tree has
        // been handed back.
        m_owned.clear();
        return root;
    }

private:
    std::vector<CFTypeRef> m_owned;
};

// Collects element children in document order and skips text, comments and other node kinds, so
// whitespace between elements is ignored. An entity reference anywhere among the children rejects
// the document.
std::vector<fw::XmlNode> Elements(const fw::XmlNode& n) {
    std::vector<fw::XmlNode> out;
    for (fw::XmlNode c = n.FirstChild(); c; c = c.NextSibling()) {
        if (c.Type() == fw::XmlNode::kElementNode)
            out.push_back(c);
        else if (c.Type() == fw::XmlNode::kEntityReferenceNode)
            throw PlistError("entities are not allowed");
    }
    return out;
}

std::string TextOf(const fw::XmlNode& n) {
    for (fw::XmlNode c = n.FirstChild(); c; c = c.NextSibling())
        if (c.Type() == fw::XmlNode::kEntityReferenceNode) throw PlistError("entities are not allowed");
    return n.Value().str();
}

// For an all-blank string, find_first_not_of gives npos, so the first erase empties it. Then
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the second erase removes nothing.
std::string Trimmed(std::string s) {
    const char* blanks = " \t\r\n";
    s.erase(0, s.find_first_not_of(blanks));
    s.erase(s.find_last_not_of(blanks) + 1);
    return s;
}

// "2001-01-01T00:00:00Z" (UTC) to seconds from 1 January 2001.
CFAbsoluteTime DateOf(const std::string& text) {
    std::tm tm{};
    char z = 0;
    // All seven fields must be filled and the character right after the seconds must be a literal
    // Z, so a zone offset such as +01:00 fails.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &z) != 7 ||
        z != 'Z')
        throw PlistError("malformed date \"" + text + "\"");
    // tm counts years from 1900 and months from 0. A year field of 2010 is stored as 110 and a
    // month field of 3 as 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm reads the fields as UTC whatever the process time zone is. The constant subtraction
    // then moves the result to the reference named above.
    return static_cast<CFAbsoluteTime>(timegm(&tm)) - 978307200.0;
}

std::u16string Units(const std::string& utf8) {
    return ToUTF16(fw::String(utf8));
}

// Recursively turns one element into a new kept object. depth is 0 for the top object and grows by
// one per array or dictionary level, so an over-deep tree throws before anything below that level
// is made.
CFTypeRef Read(const fw::XmlNode& n, Builder& b, int depth) {
    if (depth > kCFPropertyListMaxDepth) throw PlistError("nested too deeply");
    const std::string name = n.Name().str();
    if (name == "string") return b.Keep(NewString(Units(TextOf(n))));
    if (name == "integer") {
        std::string t = Trimmed(TextOf(n));
        size_t used = 0;
        long long v = 0;
        try {
            // stoll throws when there are no digits or the value is out of range. used catches
            // trailing text: for "12abc", used is 2 against a size of 5.
            v = std::stoll(t, &used, 10);
        } catch (const std::exception&) {
            throw PlistError("malformed integer \"" + t + "\"");
        }
        if (used != t.size()) throw PlistError("malformed integer \"" + t + "\"");
        // By CanonicalType, code 4 is the 8-byte signed kind, which matches the long long.
        return b.Keep(CFNumberCreate(0, 4, &v));
    }
    if (name == "real") {
        std::string t = Trimmed(TextOf(n));
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(t, &used);
        } catch (const std::exception&) {
            throw PlistError("malformed real \"" + t + "\"");
        }
        if (used != t.size()) throw PlistError("malformed real \"" + t + "\"");
        // Code 6 is the 8-byte float kind, so the double is stored unchanged.
        return b.Keep(CFNumberCreate(0, 6, &v));
    }
    if (name == "true" || name == "false") {
        CFTypeRef constant = BooleanConstant(name == "true");
        // The shared constants are never destroyed. This extra retain gives the builder its own
        // reference to balance, the same as for a freshly made object.
        CFRetain(constant);
        return b.Keep(constant);
    }
    if (name == "date") return b.Keep(CFDateCreate(0, DateOf(Trimmed(TextOf(n)))));
    if (name == "data") {
        // Base64 text is decoded without trimming, so surrounding whitespace is left to
        // DecodeBase64.
        std::string bytes = fw::DecodeBase64(fw::String(TextOf(n))).str();
        return b.Keep(CFDataCreate(0, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<CFIndex>(bytes.size())));
    }
    if (name == "array") {
        std::vector<fw::UInt32> values;
        // Children are read and kept before the array itself, so a failure partway still leaves
        // them owned by the builder.
        for (const fw::XmlNode& c : Elements(n))
            values.push_back(Read(c, b, depth + 1));
        auto record = StandardCallbacks(false);
        return b.Keep(CFArrayCreate(0, values.data(), static_cast<CFIndex>(values.size()), record.data()));
    }
    if (name == "dict") {
        std::vector<fw::UInt32> keys, values;
        std::vector<fw::XmlNode> children = Elements(n);
        // Children must alternate key, value. An odd count means the last key is unpaired, as in
        // key, string, key.
        if (children.size() % 2 != 0) throw PlistError("a dictionary key has no value");
        for (size_t i = 0; i < children.size(); i += 2) {
            if (children[i].Name().str() != "key") throw PlistError("a dictionary value has no key");
            // Key text is taken untrimmed, and the key is kept before its value is read.
            keys.push_back(b.Keep(NewString(Units(TextOf(children[i])))));
            values.push_back(Read(children[i + 1], b, depth + 1));
        }
        // Keys get a record that includes hashing; values get the same record as array elements.
        auto keyRecord = StandardCallbacks(true), valueRecord = StandardCallbacks(false);
        return b.Keep(CFDictionaryCreate(0, keys.data(), values.data(), static_cast<CFIndex>(keys.size()),
                                         keyRecord.data(), valueRecord.data()));
    }
    throw PlistError("unknown element <" + name + ">");
}

} // namespace

// On any failure, returns 0 and, when errorString is given, stores a newly made string with the
// reason.
CFTypeRef CFPropertyListCreateFromXMLData(CFTypeRef, CFDataRef xmlData, fw::Integer,
                                          CFStringRef* errorString) {
    auto fail = [&](const std::string& why) -> CFTypeRef {
        if (errorString) *errorString = NewString(Units("Property list not read: " + why));
        return 0;
    };
    auto* data = Objects().Find(xmlData, CFTypeKind::Data);
    if (!data) return fail("no data");
    // Oversized input is refused before parsing, and the same limit is also passed to LoadXml.
    if (data->bytes.size() > kCFPropertyListMaxBytes) return fail("larger than the limit");
    try {
        fw::XmlDocument doc;
        doc.LoadXml(fw::String(data->bytes), kCFPropertyListMaxBytes);
        fw::XmlNode root = doc.DocumentElement();
        if (!root) return fail("no root element");
        // A plist wrapper must hold exactly one element, which becomes the object. Any other root
        // element is read directly as the object.
        if (root.Name().str() == "plist") {
            std::vector<fw::XmlNode> top = Elements(root);
            if (top.size() != 1) return fail("a property list holds exactly one object");
            root = top[0];
        }
        // The builder lives only inside the try, so a throw unwinds it and releases every object
        // made so far.
        Builder b;
        return b.Release(Read(root, b, 0));
    } catch (const PlistError& e) {
        return fail(e.what());
    } catch (const fw::RuntimeException& e) {
        return fail(e.Message().str());
    }
}

} // namespace macos
