/*
 * Reading passes the text through TransportManager::ParseNumber and then fw::ToInteger; writing
 * uses fw::Str, so 7 is saved as "7".
 */
#include "preferences/TransportableInteger.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

TransportableInteger::TransportableInteger(const fw::XmlNode& node)
    : Value(fw::ToInteger(TransportManager::ParseNumber(TransportManager::ElementText(node)))) {}

fw::XmlNode TransportableInteger::AsXMLElement() const {
    return TransportManager::NewTextElement("integer", fw::Str(Value));
}
