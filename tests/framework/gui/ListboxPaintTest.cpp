// List box painting and geometry: the order of the paint hooks (empty slots
// included), the cell graphics' origin and clip, settings carried from a hook
// into the list's own text, column width expressions, and hit tests with
// scrolling.
#include "ListboxTestWindow.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/ListColumnWidths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Each test opens a fresh 300x200 list window in SetUp and closes every window in TearDown, so
// hooks, rows and widths set by one test never reach the next.
class ListboxPaintTest : public ::testing::Test, protected listtest::ListTestBase {
protected:
    void SetUp() override {
        w = OpenWindow();
        list = w->list;
        // The pixel arithmetic in every test here puts row r at y = r * 20 and counts 20-pixel
        // slots, so it all depends on this row height.
        list->DefaultRowHeight(20);
    }
    void TearDown() override { CloseAll(); }

    // Pixels of `rgb` inside the rectangle.
    static int Count(const QImage& img, const QRect& r, QRgb rgb) {
        // Both corners of the rectangle are included: top() to bottom() and left() to right() are
        // inclusive, so QRect(100, 20, w, 20) covers y 20..39.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
        return n;
    }

    listtest::ListWindow* w = nullptr;
    Listbox* list = nullptr;
};

TEST_F(ListboxPaintTest, HooksRunPerCellInOrderAlsoForEmptySlotsBelowTheLastRow) {
    // With two rows in five slots, slots 2 to 4 are empty.
    list->Height(100); // five slots of 20
    list->ColumnCount(2);
    list->ColumnWidths("100,*");
    list->AddRow("one");
    list->AddRow("two");
    std::vector<std::string> log;
    list->CellBackgroundPaint = [&](Graphics& g, Integer row, Integer col) {
        log.push_back("bg " + std::to_string(row) + "," + std::to_string(col) + " " +
                      std::to_string(g.Width()) + "x" + std::to_string(g.Height()));
        // Returning false leaves the list to paint the cell itself, so the test observes the hook
        // order without changing the picture.
        return false;
    };
    list->CellTextPaint = [&](Graphics&, Integer row, Integer col, Integer, Integer) {
        log.push_back("text " + std::to_string(row) + "," + std::to_string(col));
        return false;
    };
    listtest::Render(list);
    // The "*" column takes whatever the inner width leaves after the fixed 100, e.g. an inner
    // width of 280 gives 180.
    const std::string second = std::to_string(list->InnerWidth() - 100);
    // Within a row, each column gets its background then its text before the next column starts;
    // empty slots get the background hook for every column but never the text hook.
    const std::vector<std::string> expected = {"bg 0,0 100x20",
                                               "text 0,0",
                                               "bg 0,1 " + second + "x20",
                                               "text 0,1",
                                               "bg 1,0 100x20",
                                               "text 1,0",
                                               "bg 1,1 " + second + "x20",
                                               "text 1,1",
                                               "bg 2,0 100x20",
                                               "bg 2,1 " + second + "x20",
                                               "bg 3,0 100x20",
                                               "bg 3,1 " + second + "x20",
                                               "bg 4,0 100x20",
                                               "bg 4,1 " + second + "x20"};
    EXPECT_EQ(log, expected);
}

TEST_F(ListboxPaintTest, CellGraphicsHasItsOriginAtTheCellAndIsClippedToIt) {
    list->ColumnCount(2);
    list->ColumnWidths("100,*");
    list->AddRow("a");
    list->AddRow("b");
    list->CellBackgroundPaint = [](Graphics& g, Integer row, Integer col) {
        if (row != 1 || col != 1) return false;
        g.ForeColor(Color(0xFF0000));
        // Coordinates are relative to the cell, and the clip keeps this oversized fill inside it.
        g.FillRect(-50, -50, 1000, 1000); // far beyond the cell
        g.ForeColor(Color(0x0000FF));
        g.FillRect(0, 0, 1, 1);
        return true;
    };
    const QImage img = listtest::Render(list);
    // Row 1 starts at y 20 because there is no heading, and column 1 starts at x 100. The blue
    // pixel drawn at 0,0 must land exactly there, over the red.
    EXPECT_EQ(img.pixel(100, 20) & 0xFFFFFF, 0x0000FFu); // the cell's top-left
    const int cellW = list->InnerWidth() - 100;
    // Every pixel of the cell is red except the single blue one at its top-left.
    EXPECT_EQ(Count(img, QRect(100, 20, cellW, 20), qRgb(255, 0, 0)), cellW * 20 - 1);
    // Row 0, row 1's first column and row 2 must hold no red, which shows the clip held on every
    // side.
    EXPECT_EQ(Count(img, QRect(0, 0, list->InnerWidth(), 20), qRgb(255, 0, 0)), 0);
    EXPECT_EQ(Count(img, QRect(0, 20, 100, 20), qRgb(255, 0, 0)), 0);
    EXPECT_EQ(Count(img, QRect(0, 40, list->InnerWidth(), 20), qRgb(255, 0, 0)), 0);
}

TEST_F(ListboxPaintTest, SettingsFromTheTextHookCarryIntoTheListsOwnTextThoseOfTheBackgroundHookDoNot) {
    list->AddRow("llllllllllllllllllll"); // the background hook draws in blue and bold: the text stays plain
    list->AddRow("llllllllllllllllllll"); // by the text hook, which also makes it bold
    list->AddRow("llllllllllllllllllll"); // plain
    list->AddRow("llllllllllllllllllll"); // drawn by the hook itself
    // The x handed to the text hook includes this offset plus 2, as checked below.
    list->ColumnAlignmentOffset(0, 20);
    Integer seenX = -1, seenY = -1, expectY = -1;
    list->CellBackgroundPaint = [](Graphics& g, Integer row, Integer) {
        if (row == 0) {
            g.ForeColor(Color(0x0000FF));
            g.Bold(true);
        }
        return false;
    };
    list->CellTextPaint = [&](Graphics& g, Integer row, Integer, Integer x, Integer y) {
        if (row == 1) {
            seenX = x;
            seenY = y;
            // This is the baseline the list itself uses to centre a line in a 20-pixel row: with a
            // text height of 16 and an ascent of 12 it gives 2 + 12 + 1 = 15.
            expectY = (20 - g.TextHeight()) / 2 + g.TextAscent() + 1;
            g.ForeColor(Color(0xFF0000));
            g.Bold(true);
        }
        // Returning true for row 3 means the hook has drawn that cell's text, so the list draws
        // none there.
        return row == 3;
    };
    const QImage img = listtest::Render(list);
    const int width = list->InnerWidth();
    auto rowRect = [&](int r) { return QRect(0, r * 20, width, 20); };
    // Row 0's background hook set blue and bold, but neither reaches the list's text: no blue
    // appears and black text does.
    EXPECT_EQ(Count(img, rowRect(0), qRgb(0, 0, 255)), 0);
    EXPECT_GT(Count(img, rowRect(0), qRgb(0, 0, 0)), 20);
    EXPECT_GT(Count(img, rowRect(1), qRgb(255, 0, 0)), 20);
    EXPECT_GT(Count(img, rowRect(2), qRgb(0, 0, 0)), 20);
    EXPECT_EQ(Count(img, rowRect(2), qRgb(255, 0, 0)) + Count(img, rowRect(2), qRgb(0, 0, 255)), 0);
    EXPECT_EQ(Count(img, rowRect(3), qRgb(255, 255, 255)), width * 20); // True: no text
    EXPECT_EQ(seenX, 22);                                               // offset + 2
    EXPECT_EQ(seenY, expectY);
    // Bold text is wider: its last inked column lies further right than row 2's.
    auto lastInk = [&](int r) {
        int last = -1;
        for (int x = 0; x < width; ++x)
            for (int y = r * 20; y < r * 20 + 20; ++y)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) last = x;
        return last;
    };
    EXPECT_GT(lastInk(1), lastInk(2));
    // Equal extents for rows 0 and 2 show that the bold set in the background hook did not widen
    // row 0's text.
    EXPECT_EQ(lastInk(0), lastInk(2));
}

TEST_F(ListboxPaintTest, TheListHighlightsSelectedRowsUnlessTheBackgroundHookTakesThem) {
    list->HighlightColor(Color(0x00FF00));
    list->AddRow("selected");
    list->AddRow("selected too");
    list->Selected(0, true);
    list->Selected(1, true);
    list->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return list->HasFocus(); }));
    // The hook paints row 1's highlight itself, in its own colour.
    list->CellBackgroundPaint = [](Graphics& g, Integer row, Integer) {
        if (row != 1) return false;
        g.ForeColor(Color(0x000080));
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    const QImage img = listtest::Render(list);
    const int width = list->InnerWidth();
    // More than half of row 0 is green: the list's highlight fills the row and only the text
    // covers part of it.
    EXPECT_GT(Count(img, QRect(0, 0, width, 20), qRgb(0, 255, 0)), width * 10);
    // Row 1 has no green at all, because the hook returned true and the list skipped its own
    // highlight there.
    EXPECT_EQ(Count(img, QRect(0, 20, width, 20), qRgb(0, 255, 0)), 0);
    // Either way the selected rows' text is white: antialiased strokes of a
    // thin face leave few pure white pixels, so count the nearly white ones,
    // which neither highlight colour has.
    auto whitish = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                // A pixel counts as whitish when every channel is at least 0xD0. The green and
                // navy highlights each have a channel near zero, so they never count.
                if (qRed(p) >= 0xD0 && qGreen(p) >= 0xD0 && qBlue(p) >= 0xD0) ++n;
            }
        return n;
    };
    EXPECT_GT(whitish(QRect(0, 0, width, 20)), 5);
    EXPECT_GT(whitish(QRect(0, 20, width, 20)), 5);
}

TEST(ListColumnWidthsTest, ExpressionsResolveToPixels) {
    struct Case {
        const char* widths;
        int columns;
        int inner;
        std::vector<Integer> expected;
    };
    // Worked cases: "20" over three columns at 221 leaves 201 for two shares, split 100 and 101.
    // "150,150,200*" gives its single share all of the remaining 300, whatever its weight. "*,2*"
    // splits 300 by weight into 100 and 200.
    const Case cases[] = {
        {"20,200,*", 3, 500, {20, 200, 280}},
        {"65%,*", 2, 400, {260, 140}},
        {"55%", 2, 400, {220, 180}},    // a missing entry shares the rest
        {"20", 3, 221, {20, 100, 101}}, // left-over pixels go to the last share
        {"150,150,200*", 3, 600, {150, 150, 300}},
        {"*,2*", 2, 300, {100, 200}},
        {" 100 , 3* , * ", 3, 500, {100, 300, 100}}, // blanks are ignored
        {"300,200,*", 3, 400, {300, 200, 0}},        // nothing left to share
        {"", 2, 101, {50, 51}},
    };
    for (const Case& c : cases) {
        std::vector<ListColumnWidth> specs;
        // Columns beyond the split parts get an empty expression, so a short string such as "55%"
        // or "" leaves the remaining columns sharing the rest.
        std::vector<String> parts = Split(String(c.widths), String(","));
        for (int i = 0; i < c.columns; ++i)
            specs.push_back(ListColumnWidth::Parse(i < static_cast<int>(parts.size()) ? parts[i] : String()));
        EXPECT_EQ(ResolveListColumnWidths(specs, c.inner), c.expected) << c.widths << " at " << c.inner;
    }
    // Limits apply last.
    const std::vector<ListColumnWidth> two = {ListColumnWidth::Parse("*"), ListColumnWidth::Parse("*")};
    // The two shares start at 50 each. The minimum 80 then raises the first, and the maximum 30
    // caps the second. The total of 110 exceeds the 100 available, so the limits are not shared
    // back out. A maximum of -1 and a minimum of 0 leave the other bound unchanged.
    EXPECT_EQ(ResolveListColumnWidths(two, 100, {80, 0}, {-1, 30}), (std::vector<Integer>{80, 30}));
}

TEST_F(ListboxPaintTest, ColumnWidthsFollowTheListAndWrittenWidthsStay) {
    list->ColumnCount(3);
    list->ColumnWidths("20%,100,*");
    const Integer inner = list->InnerWidth();
    EXPECT_EQ(list->ColumnWidths().str(), "20%,100,*");
    // 20% is taken with integer division, so an inner width of 284 gives 56.
    EXPECT_EQ(list->Column(0)->WidthActual(), inner / 5);
    EXPECT_EQ(list->Column(2)->WidthActual(), inner - inner / 5 - 100);

    // Widening from 300 to 400 must add the full 100 to the inner width, as checked next.
    list->Width(400); // percentages and shares are recomputed
    const Integer wider = list->InnerWidth();
    EXPECT_EQ(wider, inner + 100);
    EXPECT_EQ(list->Column(0)->WidthActual(), wider / 5);
    EXPECT_EQ(list->Column(2)->WidthActual(), wider - wider / 5 - 100);

    // Writing a pixel width replaces that column's expression with a fixed number, so column 2's
    // share shrinks to wider - 50 - 100.
    list->Column(0)->WidthActual(50); // fixed from now on
    EXPECT_EQ(list->Column(0)->WidthExpression().str(), "50");
    EXPECT_EQ(list->Column(2)->WidthActual(), wider - 150);
    EXPECT_EQ(list->ColumnWidths().str(), "20%,100,*"); // the text last set

    // The minimum outweighs the share even when the result exceeds what the list has left.
    list->Column(2)->MinWidthActual(400);
    EXPECT_EQ(list->Column(2)->WidthActual(), 400);
}

TEST_F(ListboxPaintTest, HitTestsFollowTheHeadingAndScrolling) {
    // The heading takes y 0..21, so rows start at y 22: row 0 covers 22..41 and row 1 starts at
    // 42. A point in the heading hits no row and no column.
    list->HasHeading(true); // 22 pixels
    list->ColumnCount(3);
    list->ColumnWidths("200,200,200");
    list->ScrollBarHorizontal(true);
    for (int i = 0; i < 100; ++i)
        list->AddRow("row " + std::to_string(i));
    struct Hit {
        int x, y;
        Integer row, column;
    };
    auto check = [&](const std::vector<Hit>& hits, const char* when) {
        for (const Hit& h : hits) {
            EXPECT_EQ(list->RowFromXY(h.x, h.y), h.row) << when << " at " << h.x << "," << h.y;
            EXPECT_EQ(list->ColumnFromXY(h.x, h.y), h.column) << when << " at " << h.x << "," << h.y;
        }
    };
    check(
        {{10, 10, -1, -1}, {10, 21, -1, -1}, {10, 22, 0, 0}, {10, 41, 0, 0}, {10, 42, 1, 0}, {210, 50, 1, 1}},
        "unscrolled");
    // ScrollPosition counts rows and ScrollPositionX counts pixels. After scrolling, y 22 is row
    // 10, and x 60 is content x 210 in column 1, while x 49 is content x 199 in column 0.
    list->ScrollPosition(10);
    list->ScrollPositionX(150);
    EXPECT_EQ(list->ScrollPosition(), 10);
    EXPECT_EQ(list->ScrollPositionX(), 150);
    check({{10, 22, 10, 0}, {60, 42, 11, 1}, {49, 42, 11, 0}, {10, 10, -1, -1}}, "scrolled");

    // With the 200-pixel widget, (200 - 22 - 16) / 20 = 8 whole rows fit, so the last scroll
    // position is about 92. The one-row tolerance below allows for borders and partial rows.
    const Integer visible = (list->Widget()->height() - 22 - 16) / 20; // less the horizontal bar
    list->ScrollPosition(100000);
    EXPECT_GE(list->ScrollPosition(), 100 - visible - 1);
    EXPECT_LE(list->ScrollPosition(), 100 - visible + 1);
    // Out-of-range positions are clamped at both ends rather than rejected.
    list->ScrollPosition(-1);
    EXPECT_EQ(list->ScrollPosition(), 0);

    // Below the last row there is no cell.
    while (list->ListCount() > 2)
        list->RemoveRow(list->ListCount() - 1);
    // With two rows, row 1 ends at y 61, so y 62 lies below the last row and hits nothing.
    check({{10, 62, -1, -1}, {10, 61, 1, 0}}, "short list");
}

} // namespace
