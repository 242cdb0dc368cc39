/*
 * Checks SmallVector, a list that keeps its first two elements in place, against std::vector. Each
 * step makes the same edit to both lists, then compares their sizes, the copy into a std::vector
 * and the order of iteration. insert and erase take indices where std::vector takes iterators, and
 * insert at size() appends.
 */
#include "pdf/util/SmallVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The same edits on a SmallVector and a std::vector, across the boundary of
// the elements kept in place, leave the same list.
TEST(SmallVector, BehavesAsAVectorAcrossItsInlineElements) {
    SmallVector<std::string, 2> small;
    std::vector<std::string> plain;
    auto same = [&](const char* step) {
        ASSERT_EQ(small.size(), plain.size()) << step;
        EXPECT_EQ(std::vector<std::string>(small), plain) << step;
        size_t n = 0;
        for (const std::string& s : small)
            EXPECT_EQ(s, plain[n++]) << step;
    };
    same("empty");
    EXPECT_TRUE(small.empty());
    for (const char* word : {"a", "b", "c", "d"}) {
        small.push_back(word);
        plain.push_back(word);
    }
    same("appended");
    small.insert(0, "first");
    plain.insert(plain.begin(), "first");
    same("inserted at the front");
    small.insert(small.size(), "last");
    plain.push_back("last");
    same("inserted at the end");
    small.insert(2, "middle");
    plain.insert(plain.begin() + 2, "middle");
    same("inserted in the middle");
    small.erase(0);
    plain.erase(plain.begin());
    same("erased the front");
    // Six strings are held here, so index 3 lies past the two kept in place.
    small.erase(3);
    plain.erase(plain.begin() + 3);
    same("erased past the inline elements");
    small.pop_back();
    plain.pop_back();
    same("popped");
    // After clear the same object must take new elements again.
    small.clear();
    plain.clear();
    same("cleared");
    small.emplace_back("again");
    plain.emplace_back("again");
    same("reused");
}

} // namespace
