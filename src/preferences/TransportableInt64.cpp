#include "preferences/TransportableInt64.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

#include <charconv>

namespace {

// Whole decimal numbers are read exactly: a double holds only 53 bits, and
// 64-bit ids above 2^53 must come back unchanged.
fw::Int64 ParseInt64(const fw::String& text) {
    std::string_view s = text.str();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    std::string_view digits = !s.empty() && s.front() == '+' ? s.substr(1) : s;
    fw::Int64 v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return v;
    return fw::ToInt64(TransportManager::ParseNumber(text));
}

} // namespace

TransportableInt64::TransportableInt64(const fw::XmlNode& node)
    : Value(ParseInt64(TransportManager::ElementText(node))) {}

fw::XmlNode TransportableInt64::AsXMLElement() const {
    return TransportManager::NewTextElement("int64", fw::String(std::to_string(Value)));
}
