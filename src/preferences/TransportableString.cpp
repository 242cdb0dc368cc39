/*
 * Both directions pass the text through untouched: reading takes ElementText, and writing puts
 * Value in a "string" element.
 */
#include "preferences/TransportableString.h"

#include "preferences/TransportManager.h"

TransportableString::TransportableString(const fw::XmlNode& node)
    : Value(TransportManager::ElementText(node)) {}

fw::XmlNode TransportableString::AsXMLElement() const {
    return TransportManager::NewTextElement("string", Value);
}
