/*
 * Holds raw bytes in a string marked as having no text encoding, read from and written to a
 * "binary" element as Base64.
 */
#include "preferences/TransportableBinary.h"

#include "framework/core/Base64.h"
#include "preferences/TransportManager.h"

TransportableBinary::TransportableBinary(const fw::String& value) : Value(value) {
    // Marked after the copy, so the value counts as bytes whatever encoding the argument carried.
    Value.SetEncodingCode(fw::String::kEncodingNone);
}

TransportableBinary::TransportableBinary(const fw::XmlNode& node)
    : Value(fw::DecodeBase64(TransportManager::ElementText(node))) {
    Value.SetEncodingCode(fw::String::kEncodingNone);
}

fw::XmlNode TransportableBinary::AsXMLElement() const {
    return TransportManager::NewTextElement("binary", fw::EncodeBase64(Value, 76));
}
