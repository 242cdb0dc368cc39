#pragma once
// A text value: element "string", content the text unchanged.
#include "preferences/TransportableItem.h"

class TransportableString : public TransportableItem {
public:
    fw::String Value;

    explicit TransportableString(const fw::String& value = fw::String()) : Value(value) {}
    explicit TransportableString(const fw::XmlNode& node);
    fw::Integer Type() const override { return kString; }
    fw::XmlNode AsXMLElement() const override;
};
