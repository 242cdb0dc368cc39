/*
 * Keeps Variant keys and values in one insertion-ordered vector and finds them through a hash
 * index that maps each key to its position in that vector. The index hashes and compares keys with
 * Variant's key rules, so any lookup, set or removal goes through it first. Every change to the
 * vector must keep each index position pointing at its entry. All copies share one Data block
 * through m_d.
 */
#include "Dictionary.h"

namespace fw {

namespace {
// Builds key text for error messages; object keys appear as "(object)" instead of a string
// conversion.
String KeyText(const Variant& key) {
    return key.IsObject() ? String("(object)") : key.StringValue();
}
} // namespace

// Each new Dictionary gets its own empty Data block; copies made afterwards share it.
Dictionary::Dictionary() : m_d(std::make_shared<Data>()) {}

Integer Dictionary::Count() const {
    return static_cast<Integer>(m_d->entries.size());
}

bool Dictionary::HasKey(const Variant& key) const {
    return m_d->index.count(key) != 0;
}

Variant Dictionary::Value(const Variant& key) const {
    auto it = m_d->index.find(key);
    if (it == m_d->index.end()) throw KeyNotFoundException("Key not found: " + KeyText(key));
    // The index gives the entry's position, so the value is read straight from the ordered vector.
    return m_d->entries[it->second].second;
}

void Dictionary::Value(const Variant& key, const Variant& value) {
    auto it = m_d->index.find(key);
    if (it != m_d->index.end()) {
        m_d->entries[it->second].second = value;
        return;
    }
    // A new key is appended first, so its index position is the last slot: with two entries it
    // lands at 2.
    m_d->entries.emplace_back(key, value);
    m_d->index.emplace(key, m_d->entries.size() - 1);
}

Variant Dictionary::Lookup(const Variant& key, const Variant& defaultValue) const {
    auto it = m_d->index.find(key);
    return it == m_d->index.end() ? defaultValue : m_d->entries[it->second].second;
}

void Dictionary::Remove(const Variant& key) {
    auto it = m_d->index.find(key);
    if (it == m_d->index.end()) throw KeyNotFoundException("Key not found: " + KeyText(key));
    const size_t at = it->second;
    m_d->index.erase(it);
    // Erasing from the middle shifts every later entry one place left.
    m_d->entries.erase(m_d->entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Renumbers the index to match the shift: with keys a, b, c at 0, 1, 2, removing b moves c
    // from 2 to 1.
    for (auto& [k, i] : m_d->index)
        if (i > at) --i;
}

void Dictionary::Clear() {
    // Both containers are cleared together so that no stale position remains in the index.
    m_d->entries.clear();
    m_d->index.clear();
}

const std::pair<Variant, Variant>& Dictionary::At(Integer index) const {
    // Rejects negatives and Count or more; with three entries only 0, 1 and 2 pass.
    if (index < 0 || index >= Count()) throw OutOfBoundsException("Index out of bounds");
    return m_d->entries[static_cast<size_t>(index)];
}

Variant Dictionary::Key(Integer index) const {
    return At(index).first;
}
Variant Dictionary::ValueAt(Integer index) const {
    return At(index).second;
}

std::vector<Variant> Dictionary::Keys() const {
    std::vector<Variant> out;
    out.reserve(m_d->entries.size());
    for (const auto& e : m_d->entries)
        out.push_back(e.first);
    return out;
}

std::vector<Variant> Dictionary::Values() const {
    std::vector<Variant> out;
    out.reserve(m_d->entries.size());
    for (const auto& e : m_d->entries)
        out.push_back(e.second);
    return out;
}

Dictionary Dictionary::Clone() const {
    Dictionary copy;
    *copy.m_d = *m_d;
    return copy;
}

} // namespace fw
