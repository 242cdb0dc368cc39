#pragma once
// A double: element "double", content its shortest round-trip decimal text,
// so whole seconds stay whole; infinities and NaN as "INF", "-INF", "NAN".
#include "preferences/TransportableItem.h"

class TransportableDouble : public TransportableItem {
public:
    fw::Double Value = 0;

    explicit TransportableDouble(fw::Double value = 0) : Value(value) {}
    explicit TransportableDouble(const fw::XmlNode& node);
    fw::Integer Type() const override { return kDouble; }
    fw::XmlNode AsXMLElement() const override;
};
