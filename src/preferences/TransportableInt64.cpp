/*
 * Reads the element text with fw::ValInt64 and writes Value back as decimal digits from
 * std::to_string, so -42 is saved as "-42".
 */
#include "preferences/TransportableInt64.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

TransportableInt64::TransportableInt64(const fw::XmlNode& node)
    : Value(fw::ValInt64(TransportManager::ElementText(node))) {}

fw::XmlNode TransportableInt64::AsXMLElement() const {
    return TransportManager::NewTextElement("int64", fw::String(std::to_string(Value)));
}
