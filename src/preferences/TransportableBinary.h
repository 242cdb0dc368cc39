#pragma once
// Bytes: element "binary", content Base64 wrapped after every 76 characters.
#include "preferences/TransportableItem.h"

class TransportableBinary : public TransportableItem {
public:
    fw::String Value; // bytes, no text encoding

    explicit TransportableBinary(const fw::String& value = fw::String());
    explicit TransportableBinary(const fw::XmlNode& node);
    fw::Integer Type() const override { return kBinary; }
    fw::XmlNode AsXMLElement() const override;
};
