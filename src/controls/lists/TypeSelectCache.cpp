#include "controls/lists/TypeSelectCache.h"

#include <algorithm>
#include <numeric>
#include <string>

using namespace fw;

namespace {

// Counts per slot with prefix sums and k-th lookups, all O(log n).
class Fenwick {
public:
    explicit Fenwick(size_t n) : m_tree(n + 1, 0) {}
    void Add(size_t i, int delta) {
        for (++i; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] += delta;
    }
    // Sum of slots [0, i).
    int Prefix(size_t i) const {
        int s = 0;
        for (; i > 0; i -= i & (~i + 1))
            s += m_tree[i];
        return s;
    }
    // The slot holding the k-th unit (k from 1).
    size_t Kth(int k) const {
        size_t pos = 0;
        size_t step = 1;
        while (step * 2 < m_tree.size())
            step *= 2;
        for (; step > 0; step /= 2)
            if (pos + step < m_tree.size() && m_tree[pos + step] < k) {
                pos += step;
                k -= m_tree[pos];
            }
        return pos;
    }

private:
    std::vector<int> m_tree;
};

} // namespace

void TypeSelectCache::Clear() {
    mTexts.clear();
    mRows.clear();
}

void TypeSelectCache::Build(const std::vector<String>& texts) {
    Clear();
    const size_t n = texts.size();
    if (n == 0) return;

    // Rows by text; equal texts form groups of consecutive entries. ASCII
    // texts compare as their lower-case bytes, which orders them exactly as
    // the framework's comparison does, only faster; others use that comparison.
    std::vector<std::string> lowered(n);
    std::vector<char> ascii(n, 1);
    for (size_t i = 0; i < n; ++i) {
        const std::string& t = texts[i].str();
        std::string& l = lowered[i];
        l.resize(t.size());
        for (size_t k = 0; k < t.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(t[k]);
            if (c >= 0x80) {
                ascii[i] = 0;
                break;
            }
            l[k] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
    }
    auto compare = [&](Integer a, Integer b) {
        const size_t i = static_cast<size_t>(a), j = static_cast<size_t>(b);
        if (ascii[i] && ascii[j]) return lowered[i].compare(lowered[j]);
        return String::Compare(texts[i].str(), texts[j].str());
    };
    std::vector<Integer> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](Integer a, Integer b) { return compare(a, b) < 0; });
    std::vector<size_t> groupOf(n);
    std::vector<size_t> groupStart; // index into `order` of each group's first row
    for (size_t k = 0; k < n; ++k) {
        if (k == 0 || compare(order[k - 1], order[k]) != 0) groupStart.push_back(k);
        groupOf[static_cast<size_t>(order[k])] = groupStart.size() - 1;
    }
    const size_t groups = groupStart.size();

    // Replay the insertions on counts: below the group everything is smaller,
    // inside it everything is equal, so a probe's outcome depends only on
    // where it lands. `place` is the position within the group at insertion.
    Fenwick present(groups);
    std::vector<int> inGroup(groups, 0);
    std::vector<int> place(n, 0);
    for (size_t row = 0; row < n; ++row) {
        const size_t g = groupOf[row];
        const int below = present.Prefix(g);
        const int equal = inGroup[g];
        int lo = 0, hi = static_cast<int>(row) - 1;
        while (lo <= hi) {
            const int probe = (lo + hi) / 2;
            if (probe < below)
                lo = probe + 1;
            else if (probe >= below + equal)
                hi = probe - 1;
            else {
                place[row] = probe - below;
                break;
            }
        }
        present.Add(g, 1);
        ++inGroup[g];
    }

    // Each group's final order: the last insertion keeps its position, and
    // earlier ones take the free positions left, counted the same way.
    mTexts.resize(n);
    mRows.resize(n);
    for (size_t g = 0; g < groups; ++g) {
        const size_t start = groupStart[g];
        const size_t end = g + 1 < groups ? groupStart[g + 1] : n;
        const size_t m = end - start;
        Fenwick free(m);
        for (size_t k = 0; k < m; ++k)
            free.Add(k, 1);
        for (size_t k = m; k-- > 0;) {
            const Integer row = order[start + k]; // group members are in row order
            const size_t slot = free.Kth(place[static_cast<size_t>(row)] + 1);
            free.Add(slot, -1);
            mRows[start + slot] = row;
            mTexts[start + slot] = texts[static_cast<size_t>(row)];
        }
    }
}

Integer TypeSelectCache::Find(const String& typed) const {
    // A text whose first characters equal `typed` sorts at or after it, so the
    // first qualifying entry is the first one not before `typed`.
    auto it = std::lower_bound(mTexts.begin(), mTexts.end(), typed, [](const String& entry, const String& t) {
        return String::Compare(entry.str(), t.str()) < 0;
    });
    if (it == mTexts.end()) return -1;
    return mRows[static_cast<size_t>(it - mTexts.begin())];
}
