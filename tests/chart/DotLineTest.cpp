// Dotted lines: pattern runs, the pixels laid along a segment, and work that
// follows the visible part of a segment.
#include "chart/geometry/DotLine.h"
#include "ChartFixture.h"

#include "framework/core/MessageDialog.h"
#include "framework/gui/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>

namespace {

// The pixels covered by the recorded one-pixel lines (horizontal, vertical
// or single points are all the tests draw).
std::set<std::pair<int, int>> Pixels(const fw::GraphicsRecorder& g) {
    std::set<std::pair<int, int>> out;
    for (const fw::String& call : g.Calls()) {
        int x1, y1, x2, y2;
        if (std::sscanf(call.c_str(), "DrawLine %d,%d,%d,%d", &x1, &y1, &x2, &y2) != 4) continue;
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= steps; ++i)
            out.insert({x1 + (steps ? (x2 - x1) * i / steps : 0), y1 + (steps ? (y2 - y1) * i / steps : 0)});
    }
    return out;
}

std::set<std::pair<int, int>> Row(std::initializer_list<int> xs, int y) {
    std::set<std::pair<int, int>> out;
    for (int x : xs)
        out.insert({x, y});
    return out;
}

} // namespace

TEST(DotLine, PatternRuns) {
    EXPECT_EQ(DotLine::SetPattern("1100"), (std::vector<int>{1, 2}));
    EXPECT_EQ(DotLine::SetPattern("1"), (std::vector<int>{1, 1}));
    EXPECT_EQ(DotLine::SetPattern("1011"), (std::vector<int>{1, 1, 3, 4}));
    EXPECT_TRUE(DotLine::SetPattern("0000").empty());
}

TEST(DotLine, PixelsAlongTheSegment) {
    charttest::EnsureApp();
    struct Case {
        int x1, y1, x2, y2;
        const char* pattern;
        std::set<std::pair<int, int>> pixels;
    };
    const std::vector<Case> cases{
        {0, 0, 10, 0, "1100", Row({1, 2, 5, 6, 9, 10}, 0)},
        {10, 0, 0, 0, "1100", Row({9, 8, 5, 4, 1, 0}, 0)},
        {5, 0, 5, 8, "1100", {{5, 1}, {5, 2}, {5, 5}, {5, 6}}},
        {0, 0, 3, 0, "1100", Row({1, 2}, 0)},
        {0, 0, 6, 0, "1", Row({1, 2, 3, 4, 5, 6}, 0)},
        {3, 3, 3, 3, "1", {}},
        {0, 0, 10, 0, "", {}},
        {0, 0, 10, 0, "0000", {}},
    };
    for (const Case& c : cases) {
        fw::GraphicsRecorder g(100, 100);
        DotLine::DotLine(&g, c.x1, c.y1, c.x2, c.y2, c.pattern);
        EXPECT_EQ(Pixels(g), c.pixels)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " " << c.pattern;
    }
}

TEST(DotLine, FarEndsCostOnlyTheVisiblePixels) {
    charttest::EnsureApp();
    // A horizontal line across the surface whose ends lie a billion pixels out:
    // the same pixels on the surface as a short line with the same phase.
    fw::GraphicsRecorder far(50, 20);
    DotLine::DotLine(&far, -1000000000, 5, 1000000000, 5, "1100");
    fw::GraphicsRecorder near(50, 20);
    DotLine::DotLine(&near, -1000000000 + 999999996, 5, 200, 5, "1100");
    auto onSurface = [](const std::set<std::pair<int, int>>& s) {
        std::set<std::pair<int, int>> out;
        for (auto p : s)
            if (p.first >= 0 && p.first < 50) out.insert(p);
        return out;
    };
    EXPECT_EQ(onSurface(Pixels(far)), onSurface(Pixels(near)));
    EXPECT_LT(far.Calls().size(), 40u);
}

TEST(DotLine, MissingGraphicsIsReported) {
    fw::ScriptedDialogs::Scope dialogs;
    DotLine::DotLine(nullptr, 0, 0, 10, 0, "1");
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "An exception has occurred in DotLine");
}
