#pragma once
// A flag: element "boolean", content "1" or "0"; only "1" reads as true.
#include "preferences/TransportableItem.h"

class TransportableBoolean : public TransportableItem {
public:
    fw::Boolean Value = false;

    explicit TransportableBoolean(fw::Boolean value = false) : Value(value) {}
    explicit TransportableBoolean(const fw::XmlNode& node);
    fw::Integer Type() const override { return kBoolean; }
    fw::XmlNode AsXMLElement() const override;
};
