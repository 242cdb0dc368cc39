#pragma once
// fw::Array<T>: the framework's 0-based growable array. An Array is a
// reference: copies share the same elements (a list handed to another object
// stays the very same list); Clone makes an independent copy. Every index
// outside 0...Ubound raises OutOfBoundsException at the access.
#include "RuntimeException.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace fw {

template <class T> class Array {
    // std::vector<bool> hands out proxies; a deque gives real references.
    using Store = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    Array() : m_d(std::make_shared<Store>()) {}
    Array(std::initializer_list<T> items) : m_d(std::make_shared<Store>(items)) {}
    template <class It> Array(It first, It last) : m_d(std::make_shared<Store>(first, last)) {}

    Integer Ubound() const { return Count() - 1; }
    Integer Count() const { return static_cast<Integer>(m_d->size()); }

    T& operator()(Integer i) const { return (*m_d)[Checked(i)]; }
    T& operator[](Integer i) const { return (*m_d)[Checked(i)]; }

    void Append(T value) const { m_d->push_back(std::move(value)); }
    // Index 0...Count; Count appends.
    void Insert(Integer i, T value) const {
        if (i < 0 || i > Count()) Fail();
        m_d->insert(m_d->begin() + i, std::move(value));
    }
    void Remove(Integer i) const { m_d->erase(m_d->begin() + static_cast<std::ptrdiff_t>(Checked(i))); }
    // Removes and answers the last element.
    T Pop() const {
        if (m_d->empty()) Fail();
        T v = std::move(m_d->back());
        m_d->pop_back();
        return v;
    }
    // New size Ubound + 1: kept elements stay, new ones are default (nil)
    // values; -1 empties the array.
    void Redim(Integer ubound) const {
        if (ubound < -1) Fail();
        m_d->resize(static_cast<size_t>(ubound + 1));
    }
    void Clear() const { m_d->clear(); }

    // First index of an equal element (texts ignore case, references compare
    // identity) from `start`, or -1.
    Integer IndexOf(const T& value, Integer start = 0) const {
        for (Integer i = std::max<Integer>(start, 0); i < Count(); ++i)
            if ((*m_d)[static_cast<size_t>(i)] == value) return i;
        return -1;
    }

    // Ascending, stable (texts ignore case).
    void Sort() const { std::stable_sort(m_d->begin(), m_d->end()); }
    template <class Less> void Sort(Less less) const { std::stable_sort(m_d->begin(), m_d->end(), less); }

    Array Clone() const {
        Array copy;
        *copy.m_d = *m_d;
        return copy;
    }

    auto begin() const { return m_d->begin(); }
    auto end() const { return m_d->end(); }
    const Store& Items() const { return *m_d; }

    // Identity: the same array.
    friend bool operator==(const Array& a, const Array& b) { return a.m_d == b.m_d; }

private:
    [[noreturn]] static void Fail() { throw OutOfBoundsException("Index out of bounds"); }
    size_t Checked(Integer i) const {
        if (i < 0 || i >= Count()) Fail();
        return static_cast<size_t>(i);
    }

    std::shared_ptr<Store> m_d;
};

} // namespace fw
