/*
 * m_doc is declared before m_element, so it exists when the initialiser deep-imports the element;
 * writing returns a fresh copy.
 */
#include "preferences/UnregisteredRecord.h"

#include "preferences/TransportManager.h"

UnregisteredRecord::UnregisteredRecord(const fw::XmlNode& element)
    : m_element(m_doc.ImportNode(element, true)) {}

fw::XmlNode UnregisteredRecord::AsXMLElement() const {
    return TransportManager::CopyXMLNode(m_element);
}
