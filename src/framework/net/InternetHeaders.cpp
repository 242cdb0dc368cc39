/*
 * Keeps the header fields of a reply as name and value pairs in arrival order, with lookups by
 * position or by name over a linear scan.
 */
#include "InternetHeaders.h"

#include "framework/core/RuntimeException.h"

namespace fw {

void InternetHeaders::ContinueLastValue(const String& more) {
    // With no field yet, the continuation has nowhere to go and is dropped; otherwise the parts
    // are joined by one space unless either is empty.
    if (m_fields.empty()) return;
    String& v = m_fields.back().value;
    if (!v.empty() && !more.empty()) v += " ";
    v += more;
}

const InternetHeaders::Field& InternetHeaders::At(Integer index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException("Header index out of range");
    return m_fields[static_cast<size_t>(index)];
}

const String& InternetHeaders::Name(Integer index) const {
    return At(index).name;
}
const String& InternetHeaders::Value(Integer index) const {
    return At(index).value;
}

String InternetHeaders::Value(const String& name) const {
    for (const Field& f : m_fields)
        if (f.name == name) return f.value;
    // An absent field and an empty value look the same here; HasHeader tells them apart.
    return String();
}

Boolean InternetHeaders::HasHeader(const String& name) const {
    for (const Field& f : m_fields)
        if (f.name == name) return true;
    return false;
}

std::vector<String> InternetHeaders::Values(const String& name) const {
    std::vector<String> out;
    for (const Field& f : m_fields)
        if (f.name == name) out.push_back(f.value);
    return out;
}

} // namespace fw
