#pragma once
// SmallVector<T, N>: a list whose first N elements live inside the object
// itself; only a longer list takes memory of its own. For the many small
// objects of a page (a table cell's one text, a text's one line) that would
// otherwise each allocate a vector. Elements are reached by index or
// iterated in order.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class T, size_t N> class SmallVector {
public:
    template <class List, class Value> class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator(List* list, size_t index) : mList(list), mIndex(index) {}
        reference operator*() const { return (*mList)[mIndex]; }
        pointer operator->() const { return &(*mList)[mIndex]; }
        Iterator& operator++() {
            ++mIndex;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++mIndex;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.mIndex == b.mIndex; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.mIndex != b.mIndex; }

    private:
        List* mList;
        size_t mIndex;
    };
    using iterator = Iterator<SmallVector, T>;
    using const_iterator = Iterator<const SmallVector, const T>;

    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }

    T& operator[](size_t i) { return i < N ? mInline[i] : mMore[i - N]; }
    const T& operator[](size_t i) const { return i < N ? mInline[i] : mMore[i - N]; }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[mSize - 1]; }

    template <class... Args> T& emplace_back(Args&&... args) {
        if (mSize < N) {
            mInline[mSize] = T(std::forward<Args>(args)...);
            return mInline[mSize++];
        }
        ++mSize;
        return mMore.emplace_back(std::forward<Args>(args)...);
    }
    void push_back(T value) { emplace_back(std::move(value)); }
    void pop_back() {
        --mSize;
        if (mSize < N)
            mInline[mSize] = T();
        else
            mMore.pop_back();
    }
    // Index 0...size(); later elements move up by one.
    void insert(size_t index, T value) {
        emplace_back(std::move(value));
        for (size_t i = mSize - 1; i > index; --i)
            std::swap((*this)[i], (*this)[i - 1]);
    }
    // Index 0...size() - 1; later elements move down by one.
    void erase(size_t index) {
        for (size_t i = index; i + 1 < mSize; ++i)
            (*this)[i] = std::move((*this)[i + 1]);
        pop_back();
    }

    // Inline elements are reset to T(); the overflow keeps its memory.
    void clear() {
        for (size_t i = 0; i < mSize && i < N; ++i)
            mInline[i] = T();
        mMore.clear();
        mSize = 0;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, mSize); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, mSize); }

    // A copy as a plain vector.
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

private:
    T mInline[N] = {};
    std::vector<T> mMore;
    size_t mSize = 0;
};
