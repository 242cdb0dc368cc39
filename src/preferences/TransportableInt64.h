#pragma once
// A signed 64-bit value: element "int64", decimal content. Its Type is 10,
// the code of texts; decoding tells the two apart by element name.
#include "preferences/TransportableItem.h"

class TransportableInt64 : public TransportableItem {
public:
    fw::Int64 Value = 0;

    explicit TransportableInt64(fw::Int64 value = 0) : Value(value) {}
    explicit TransportableInt64(const fw::XmlNode& node);
    fw::Integer Type() const override { return kString; }
    fw::XmlNode AsXMLElement() const override;
};
