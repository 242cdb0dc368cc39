/*
 * Keeps an ordered list of item references, decodes its element's children one by one through
 * TransportManager, and writes the entries back as children of an "array" element.
 */
#include "preferences/TransportableArray.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableString.h"

TransportableArray::TransportableArray(const fw::XmlNode& node) {
    if (!node) return;
    // Every child, text or element, gets an entry; one that decodes to nothing becomes a nil
    // entry, so positions match the children read.
    for (fw::XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        m_values.push_back(TransportManager::DecodeTransportableItem(child));
        fw::Thread::YieldToNext();
    }
}

TransportableItemRef TransportableArray::Item(fw::Integer index) const {
    // Reading out of range answers nil, while Item's setter and Remove throw out of range.
    if (index < 0 || index >= Count()) return TransportableItemRef();
    return m_values[static_cast<size_t>(index)];
}

void TransportableArray::Item(fw::Integer index, TransportableItemRef item) {
    if (index < 0 || index >= Count()) throw fw::OutOfBoundsException("Array index out of range");
    m_values[static_cast<size_t>(index)] = std::move(item);
}

void TransportableArray::Remove(fw::Integer index) {
    if (index < 0 || index >= Count()) throw fw::OutOfBoundsException("Array index out of range");
    m_values.erase(m_values.begin() + index);
}

bool TransportableArray::HasString(const fw::String& text) const {
    for (const auto& item : m_values) {
        auto* s = dynamic_cast<TransportableString*>(item.get());
        fw::Thread::YieldToNext();
        if (s && s->Value == text) return true;
    }
    return false;
}

fw::XmlNode TransportableArray::AsXMLElement() const {
    fw::XmlNode array = TransportManager::NewXMLElement("array");
    for (const auto& item : m_values) {
        // Nil entries and items with no element are left out, so they do not survive a save: an
        // array of item, nil, item reads back with Count 2.
        if (item)
            if (fw::XmlNode element = item->AsXMLElement()) array.AppendChild(element);
        fw::Thread::YieldToNext();
    }
    return array;
}
