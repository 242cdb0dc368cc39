#pragma once
// A map from text keys to items, in insertion order, keys compared without
// regard to case. A key may be present with no item (nil). Element
// "dictionary" with one "item" (a "key" element, then the value's element)
// per key that holds an item; keys without an item are not written.
#include "preferences/TransportableItem.h"

#include <unordered_map>
#include <utility>
#include <vector>

class TransportableDictionary : public TransportableItem {
public:
    TransportableDictionary() = default;
    // Every child of the element is one entry; a child without a "key" child
    // is skipped, and its last "key" and last other child win.
    explicit TransportableDictionary(const fw::XmlNode& node);

    fw::Integer Type() const override { return kDictionary; }
    fw::XmlNode AsXMLElement() const override;

    // Number of keys, also those that hold no item.
    fw::Integer Count() const { return static_cast<fw::Integer>(m_entries.size()); }
    // The key at a position 0...Count-1; OutOfBoundsException elsewhere.
    fw::String Key(fw::Integer index) const;
    // The item under the key; nil when the key is absent or holds none.
    TransportableItemRef Value(const fw::String& key) const;
    // Stores the item (nil keeps the key present with no item).
    void Value(const fw::String& key, TransportableItemRef item);
    bool HasKey(const fw::String& key) const { return m_index.count(key) != 0; }
    // The item under a present key (nil when it holds none), else `defaultItem`.
    TransportableItemRef LookUp(const fw::String& key, TransportableItemRef defaultItem) const;

private:
    std::vector<std::pair<fw::String, TransportableItemRef>> m_entries;
    std::unordered_map<fw::String, size_t> m_index;
};
