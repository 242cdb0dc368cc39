#include "preferences/TransportableDouble.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

TransportableDouble::TransportableDouble(const fw::XmlNode& node)
    : Value(TransportManager::ParseNumber(TransportManager::ElementText(node))) {}

fw::XmlNode TransportableDouble::AsXMLElement() const {
    return TransportManager::NewTextElement("double", fw::Str(Value));
}
