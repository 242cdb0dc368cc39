// Node-shape polygons: placing, copying, turning, resizing.
#include "chart/geometry/goPolygon.h"

#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using chart::goPolygon;
using fw::Integer;
using Pts = std::vector<std::pair<int, int>>;

namespace {

// Adds the points in the given order.
fw::Ref<goPolygon> Make(const Pts& pts) {
    auto p = fw::New<goPolygon>();
    for (auto [x, y] : pts)
        p->AddPoint(x, y);
    return p;
}

// Points holds coordinates as x,y pairs at elements 2k-1 and 2k. Element 0 is not read, so an
// empty polygon has Count 1 and a four-point box has Count 9.
Pts Read(chart::Polygon& p) {
    Pts out;
    for (Integer k = 1; k <= p.NumberOfPoints(); ++k)
        out.emplace_back(p.Points(2 * k - 1), p.Points(2 * k));
    return out;
}

const Pts kBox{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Pts kDiamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};

} // namespace

TEST(goPolygon, MoveToPlacesTheTopLeftCorner) {
    auto p = Make({{10, 20}, {30, 5}, {25, 40}});
    // MoveTo moves the smallest x and y to the target. Here (10,5) goes to (100,50), so every
    // point shifts by (90,45), and (10,20) becomes (100,65).
    p->MoveTo(100, 50);
    EXPECT_EQ(Read(*p), (Pts{{100, 65}, {120, 50}, {115, 85}}));
    auto empty = Make({});
    empty->MoveTo(5, 5);
    EXPECT_EQ(empty->Points.Count(), 1);
}

TEST(goPolygon, CopiesAreIndependent) {
    auto p = Make(kBox);
    auto d = p->ReturnDisplacedPolygon(5, -3);
    EXPECT_EQ(Read(*p), kBox);
    EXPECT_EQ(Read(*d), (Pts{{5, -3}, {15, -3}, {15, 7}, {5, 7}}));
    EXPECT_EQ(d->Points.Count(), 9);

    // Element 0 is copied by ClonePoly, which shows the whole array is carried over, not only the
    // pairs.
    p->Points(0) = 42;
    auto c = p->ClonePoly();
    EXPECT_TRUE(fw::IsA<goPolygon>(c));
    EXPECT_EQ(c->Points(0), 42);
    EXPECT_EQ(Read(*c), kBox);
    c->MoveBy(1, 1);
    EXPECT_EQ(Read(*p), kBox);
    // Copy answers something that is not a goPolygon, unlike ClonePoly.
    EXPECT_FALSE(fw::IsA<goPolygon>(p->Copy()));
}

TEST(goPolygon, Turns) {
    auto p = Make(kBox);
    p->RotateAroundCentre(0);
    EXPECT_EQ(Read(*p), kBox);
    // Turning by 90 about the box's centre (5,5) moves each corner to the next.
    p->RotateAroundCentre(90);
    EXPECT_EQ(Read(*p), (Pts{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));

    auto d = Make(kDiamond);
    d->RotateAroundCentre(90);
    // Results are whole numbers, so a turn can land a point a pixel off. After 90 degrees, (0,5)
    // ends at (4,0), and even a full 360 moves two diamond points.
    EXPECT_EQ(Read(*d), (Pts{{10, 5}, {5, 10}, {0, 5}, {4, 0}}));
    auto full = Make(kDiamond);
    full->RotateAroundCentre(360);
    EXPECT_EQ(Read(*full), (Pts{{4, 0}, {10, 4}, {5, 10}, {0, 5}}));

    auto r = Make({{100, 0}, {0, 100}, {-100, 0}, {0, -100}});
    // RotateAround turns about the given point, here the origin, rather than the centre.
    r->RotateAround(0, 0, 90);
    EXPECT_EQ(Read(*r), (Pts{{0, 100}, {-100, 0}, {0, -100}, {100, 0}}));
}

TEST(goPolygon, ResizeByWholePercents) {
    auto p = Make(kBox);
    // Resize takes the new width and height and scales about the centre. The box grows from 10 to
    // 15 wide and lands on -2..12.
    p->Resize(15, 15);
    EXPECT_EQ(Read(*p), (Pts{{-2, -2}, {12, -2}, {12, 12}, {-2, 12}}));
    auto t = Make({{0, 0}, {3, 0}, {0, 3}});
    t->Resize(7, 7);
    EXPECT_EQ(Read(*t), (Pts{{-1, -1}, {5, -1}, {-1, 5}}));
    auto same = Make({{0, 0}, {14, 0}, {14, 14}, {0, 14}});
    same->Resize(14, 14);
    EXPECT_EQ(Read(*same), (Pts{{0, 0}, {14, 0}, {14, 14}, {0, 14}}));
    // An axis without extent is scaled by 100 %.
    auto line = Make({{0, 5}, {10, 5}});
    // A line with no height keeps its y. Its x extent goes from 10 to 20 about centre 5, giving
    // -5..15.
    line->Resize(20, 20);
    EXPECT_EQ(Read(*line), (Pts{{-5, 5}, {15, 5}}));
}

TEST(goPolygon, ScaleByFactor) {
    auto p = Make(kBox);
    // Scales about the centre (5,5). A factor of 2 gives -5..15, and 0.5 gives 3..7, so a single
    // point stays where it is.
    p->ScaleByFactor(2);
    EXPECT_EQ(Read(*p), (Pts{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}));
    auto h = Make(kBox);
    h->ScaleByFactor(0.5);
    EXPECT_EQ(Read(*h), (Pts{{3, 3}, {7, 3}, {7, 7}, {3, 7}}));
    auto one = Make({{4, 4}});
    one->ScaleByFactor(3);
    EXPECT_EQ(Read(*one), (Pts{{4, 4}}));
}

TEST(goPolygon, DisplacedCopyLeavesAnUnpairedElementOut) {
    fw::ScriptedDialogs::Scope dialogs;
    auto p = Make(kBox);
    // Count becomes 10, and the displaced copy still has 9: element 0 plus the four pairs.
    p->Points.Append(7); // an unpaired element after the last point is not carried
    auto d = p->ReturnDisplacedPolygon(1, 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Points.Count(), 9);
    EXPECT_TRUE(dialogs->shown.empty());
}
