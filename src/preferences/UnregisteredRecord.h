#pragma once
// UnregisteredRecord: a record element of the format whose owner has not
// registered its kind. It keeps a copy of the element and writes it back
// unchanged (see TransportManager).
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportableItem.h"

class UnregisteredRecord : public TransportableItem {
public:
    explicit UnregisteredRecord(const fw::XmlNode& element);
    fw::Integer Type() const override { return kRecord; }
    fw::XmlNode AsXMLElement() const override;
    fw::String ElementName() const { return m_element.Name(); }

private:
    fw::XmlDocument m_doc;
    fw::XmlNode m_element;
};
