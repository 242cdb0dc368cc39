// The type-to-select cache: its order is the one that inserting the rows one
// by one with the list's binary search gives, ties included, and finding a
// typed prefix picks the first entry that starts with it or sorts after it.
#include "controls/lists/TypeSelectCache.h"

#include <gtest/gtest.h>

#include <random>

using namespace fw;

namespace {

// The insertion as the list describes it, moving array elements.
std::vector<Integer> InsertOneByOne(const std::vector<String>& texts) {
    std::vector<String> sorted;
    std::vector<Integer> rows;
    for (Integer row = 0; row < static_cast<Integer>(texts.size()); ++row) {
        const String& t = texts[static_cast<size_t>(row)];
        int lo = 0, hi = static_cast<int>(sorted.size()) - 1, at = -1;
        while (lo <= hi) {
            const int probe = (lo + hi) / 2;
            const int c = String::Compare(t.str(), sorted[static_cast<size_t>(probe)].str());
            if (c < 0)
                hi = probe - 1;
            else if (c > 0)
                lo = probe + 1;
            else {
                at = probe;
                break;
            }
        }
        if (at < 0) at = lo;
        sorted.insert(sorted.begin() + at, t);
        rows.insert(rows.begin() + at, row);
    }
    return rows;
}

TEST(TypeSelectCacheTest, OrderMatchesInsertingOneByOneTiesIncluded) {
    std::mt19937 rng(7);
    const std::vector<String> pool = {"", "a", "A", "ab", "AB", "b", "Ba", "c", "é", "É", "zz"};
    for (int round = 0; round < 200; ++round) {
        std::vector<String> texts(static_cast<size_t>(rng() % 60));
        for (String& t : texts)
            t = pool[rng() % pool.size()];
        TypeSelectCache cache;
        cache.Build(texts);
        ASSERT_EQ(cache.Rows(), InsertOneByOne(texts)) << "round " << round;
        for (size_t k = 0; k < texts.size(); ++k)
            EXPECT_TRUE(cache.Texts()[k].ExactEquals(texts[static_cast<size_t>(cache.Rows()[k])]));
    }
}

TEST(TypeSelectCacheTest, FindTakesThePrefixOrTheNextText) {
    TypeSelectCache cache;
    cache.Build({"pear", "Apple", "banana", "apricot", "", "Blueberry"});
    struct Case {
        const char* typed;
        Integer row;
    };
    for (const Case c : {Case{"a", 1}, Case{"AP", 1}, Case{"apr", 3}, Case{"aq", 2}, Case{"BL", 5},
                         Case{"c", 0}, Case{"pear", 0}, Case{"q", -1},
                         Case{"\x1e"
                              "x",
                              1}})
        EXPECT_EQ(cache.Find(c.typed), c.row) << c.typed;
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.Find("a"), -1);
}

TEST(TypeSelectCacheTest, ManyEqualTextsBuildWithoutQuadraticCost) {
    // 100,000 equal texts: each insertion lands in the middle of the group.
    std::vector<String> texts(100000, String("same"));
    TypeSelectCache cache;
    cache.Build(texts);
    EXPECT_EQ(cache.Count(), 100000);
    std::vector<String> small(1000, String("same"));
    cache.Build(small);
    EXPECT_EQ(cache.Rows(), InsertOneByOne(small));
}

} // namespace
