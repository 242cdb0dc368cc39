#pragma once
// An ordered list of items, numbered from 0; an entry may hold no item.
// Element "array" with one child per entry that holds an item.
#include "preferences/TransportableItem.h"

#include <vector>

class TransportableArray : public TransportableItem {
public:
    TransportableArray() = default;
    // Decodes every child in order; children that decode to nothing become
    // entries with no item. A nil node gives an empty array.
    explicit TransportableArray(const fw::XmlNode& node);

    fw::Integer Type() const override { return kArray; }
    fw::XmlNode AsXMLElement() const override;

    fw::Integer Count() const { return static_cast<fw::Integer>(m_values.size()); }
    // The entry at the index; nil outside 0...Count-1.
    TransportableItemRef Item(fw::Integer index) const;
    // Replaces an entry; OutOfBoundsException outside 0...Count-1.
    void Item(fw::Integer index, TransportableItemRef item);
    void Append(TransportableItemRef item) { m_values.push_back(std::move(item)); }
    // Removes an entry; OutOfBoundsException outside 0...Count-1.
    void Remove(fw::Integer index);
    // True when an entry is a TransportableString equal to `text`, case ignored.
    bool HasString(const fw::String& text) const;

private:
    std::vector<TransportableItemRef> m_values;
};
