/*
 * Only the exact text "1" reads as true, so "true", " 1" or an empty element read as false.
 */
#include "preferences/TransportableBoolean.h"

#include "preferences/TransportManager.h"

TransportableBoolean::TransportableBoolean(const fw::XmlNode& node)
    : Value(TransportManager::ElementText(node).ExactEquals("1")) {}

fw::XmlNode TransportableBoolean::AsXMLElement() const {
    return TransportManager::NewTextElement("boolean", Value ? "1" : "0");
}
