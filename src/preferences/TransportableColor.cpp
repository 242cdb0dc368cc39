/*
 * Reads and writes a colour as the decimal text "red,green,blue" in a "color" element.
 */
#include "preferences/TransportableColor.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

TransportableColor::TransportableColor(const fw::XmlNode& node) {
    fw::String text = TransportManager::ElementText(node);
    auto part = [&](fw::Integer i) {
        // Fields are numbered from 1, and a missing field parses as 0, so "10,20" gives RGB(10,
        // 20, 0).
        return fw::ToInteger(TransportManager::ParseNumber(fw::NthField(text, ",", i)));
    };
    Value = fw::RGB(part(1), part(2), part(3));
}

fw::XmlNode TransportableColor::AsXMLElement() const {
    return TransportManager::NewTextElement("color", fw::Str(Value.Red()) + "," + fw::Str(Value.Green()) +
                                                         "," + fw::Str(Value.Blue()));
}
