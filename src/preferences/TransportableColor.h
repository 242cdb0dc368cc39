#pragma once
// A colour: element "color", content "red,green,blue" in decimal. Missing
// parts read as 0, parts after the third are ignored, and each part is
// clamped to 0...255.
#include "framework/core/Color.h"
#include "preferences/TransportableItem.h"

class TransportableColor : public TransportableItem {
public:
    fw::Color Value;

    explicit TransportableColor(fw::Color value = fw::Color()) : Value(value) {}
    explicit TransportableColor(const fw::XmlNode& node);
    fw::Integer Type() const override { return kColor; }
    fw::XmlNode AsXMLElement() const override;
};
