#pragma once
// A signed 32-bit value: element "integer", decimal content. Text that is
// not a number reads as its leading number (0 when none), saturated to 32 bits.
#include "preferences/TransportableItem.h"

class TransportableInteger : public TransportableItem {
public:
    fw::Integer Value = 0;

    explicit TransportableInteger(fw::Integer value = 0) : Value(value) {}
    explicit TransportableInteger(const fw::XmlNode& node);
    fw::Integer Type() const override { return kInteger; }
    fw::XmlNode AsXMLElement() const override;
};
