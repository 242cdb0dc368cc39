/*
 * Keeps entries in a vector for insertion order and an index map from key to vector position for
 * lookup. Only the setter changes them, always together, and nothing here removes an entry, so the
 * stored positions stay valid. Decoding reads key/value pairs from the element's children, and
 * writing produces them as "item" elements again.
 */
#include "preferences/TransportableDictionary.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "preferences/TransportManager.h"

TransportableDictionary::TransportableDictionary(const fw::XmlNode& node) {
    if (!node) return;
    for (fw::XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        fw::XmlNode keyNode, valueNode;
        // Scans every child of the entry: with <key>a</key><key>b</key><string>x</string> the key
        // "b" wins, and with no value child the key is kept holding nil.
        for (fw::XmlNode part = child.FirstChild(); part; part = part.NextSibling()) {
            if (part.Name() == "key")
                keyNode = part;
            else
                valueNode = part;
        }
        // Duplicate keys in the file go through the setter, so the later value replaces the
        // earlier one at the first key's position.
        if (keyNode)
            Value(TransportManager::ElementText(keyNode),
                  TransportManager::DecodeTransportableItem(valueNode));
        fw::Thread::YieldToNext();
    }
}

fw::String TransportableDictionary::Key(fw::Integer index) const {
    if (index < 0 || index >= Count()) throw fw::OutOfBoundsException("Dictionary key index out of range");
    return m_entries[static_cast<size_t>(index)].first;
}

TransportableItemRef TransportableDictionary::Value(const fw::String& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? TransportableItemRef() : m_entries[it->second].second;
}

void TransportableDictionary::Value(const fw::String& key, TransportableItemRef item) {
    auto it = m_index.find(key);
    if (it != m_index.end()) {
        // An existing key keeps its position; only its item changes.
        m_entries[it->second].second = std::move(item);
        return;
    }
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, std::move(item));
}

TransportableItemRef TransportableDictionary::LookUp(const fw::String& key,
                                                     TransportableItemRef defaultItem) const {
    auto it = m_index.find(key);
    // Unlike Value, a present key holding nil answers nil here, not the default.
    return it == m_index.end() ? defaultItem : m_entries[it->second].second;
}

fw::XmlNode TransportableDictionary::AsXMLElement() const {
    fw::XmlNode dict = TransportManager::NewXMLElement("dictionary");
    for (const auto& [key, item] : m_entries) {
        // A key is written only with its value: a key alone would read back
        // as nothing and be gone at the next save.
        if (fw::XmlNode value = item ? item->AsXMLElement() : fw::XmlNode()) {
            fw::XmlNode entry = dict.AppendChild(TransportManager::NewXMLElement("item"));
            entry.AppendChild(TransportManager::NewTextElement("key", key));
            entry.AppendChild(value);
        }
        fw::Thread::YieldToNext();
    }
    return dict;
}
