#pragma once
// fw::InternetHeaders: the header fields of an HTTP reply, in arrival order.
// Value(name) looks a field up without regard to letter case and answers the
// first occurrence ("" when absent); Source is the header block as received.
#include "framework/core/String.h"

#include <vector>

namespace fw {

class InternetHeaders {
public:
    void AppendHeader(const String& name, const String& value) { m_fields.push_back({name, value}); }
    // Adds text to the last field's value (a folded continuation line).
    void ContinueLastValue(const String& more);

    Integer Count() const { return static_cast<Integer>(m_fields.size()); }
    // 0-based; out of range -> OutOfBoundsException.
    const String& Name(Integer index) const;
    const String& Value(Integer index) const;
    String Value(const String& name) const;
    Boolean HasHeader(const String& name) const;
    // Every value of `name`, in order.
    std::vector<String> Values(const String& name) const;

    const String& Source() const { return m_source; }
    void Source(const String& text) { m_source = text; }

private:
    struct Field {
        String name;
        String value;
    };
    const Field& At(Integer index) const;
    std::vector<Field> m_fields;
    String m_source;
};

} // namespace fw
