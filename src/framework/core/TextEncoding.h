#pragma once
// fw::TextEncoding: one character set, known by its code (the framework's
// numbering, which stored files keep) and its Internet (IANA) name. Instances
// come from Encodings; two encodings are the same when their codes are.
#include "String.h"

namespace fw {

class TextEncoding {
public:
    TextEncoding(Integer code, String internetName, std::string iconvName)
        : m_code(code), m_internetName(std::move(internetName)), m_iconvName(std::move(iconvName)) {}

    Integer Code() const { return m_code; }
    const String& InternetName() const { return m_internetName; }
    // The name glibc iconv knows this character set by.
    const std::string& IconvName() const { return m_iconvName; }

    bool Equals(const TextEncoding& other) const { return m_code == other.m_code; }

private:
    Integer m_code;
    String m_internetName;
    std::string m_iconvName;
};

} // namespace fw
