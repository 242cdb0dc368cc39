#pragma once
// fw::Dictionary: Variant keys to Variant values, in insertion order. Text keys
// ignore case, numbers match by value ("12" and 12 are one key), objects by
// identity. A Dictionary is a reference: copies share the same entries; Clone
// makes an independent copy.
#include "Variant.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace fw {

class Dictionary {
public:
    Dictionary();

    Integer Count() const;
    bool HasKey(const Variant& key) const;
    // KeyNotFoundException when the key is absent.
    Variant Value(const Variant& key) const;
    // Sets the value; a new key goes last, an existing key keeps its place.
    void Value(const Variant& key, const Variant& value);
    Variant Lookup(const Variant& key, const Variant& defaultValue) const;
    // KeyNotFoundException when the key is absent.
    void Remove(const Variant& key);
    void Clear();

    // The key and value at an index (0-based, insertion order);
    // OutOfBoundsException outside 0...Count-1.
    Variant Key(Integer index) const;
    Variant ValueAt(Integer index) const;
    std::vector<Variant> Keys() const;
    std::vector<Variant> Values() const;

    Dictionary Clone() const;

    // Identity: the same dictionary.
    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.m_d == b.m_d; }

private:
    struct KeyHash {
        size_t operator()(const Variant& v) const { return v.KeyHash(); }
    };
    struct KeyEq {
        bool operator()(const Variant& a, const Variant& b) const { return a.KeyEquals(b); }
    };
    struct Data {
        std::vector<std::pair<Variant, Variant>> entries;
        std::unordered_map<Variant, size_t, KeyHash, KeyEq> index;
    };
    const std::pair<Variant, Variant>& At(Integer index) const;

    std::shared_ptr<Data> m_d;
};

} // namespace fw
