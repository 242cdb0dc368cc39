// The drawn header strip: its drawn edges against its pointer edges, the sort
// highlight, hover with the resize cursor, resizing to the minimum width, and
// pressing and releasing headings to sort.
#include "controls/lists/cListHeaders.h"
#include "MegaListTestSupport.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/MouseCursor.h"

#include <gtest/gtest.h>

using namespace fw;
using megatest::Rgb;

namespace {

class StripWindow : public fw::Window {
public:
    StripWindow() {
        Width(320);
        Height(220);
        strip = new cListHeaders(this);
        strip->SetBounds(0, 0, 310, 20);
        list = new fw::Listbox(this);
        list->SetBounds(0, 20, 320, 200);
        list->ColumnCount(3);
        list->ColumnWidths("100,100,100");
        list->Heading(0, "Websites");
        list->Heading(1, "Rank");
        list->Heading(2, "Change");
        for (const char* t : {"b", "c", "a"})
            list->AddRow(std::vector<String>{t, std::string("2") + t, t});
        list->ColumnsResizable(true);
    }
    cListHeaders* strip;
    fw::Listbox* list;
};

class cListHeadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        megatest::EnsureApp();
        w = fw::Window::New<StripWindow>();
        strip = w->strip;
        list = w->list;
        strip->RaiseOpen();
        w->Show(); // a hidden canvas does not repaint
        megatest::Flush();
    }
    void TearDown() override { megatest::CloseAll(); }

    QImage Draw() {
        strip->Refresh();
        return strip->Image().convertToFormat(QImage::Format_RGB32);
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = strip->Widget();
        QMouseEvent e(type, QPointF(x, y), target->mapToGlobal(QPointF(x, y)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void Move(int x, int y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton); }
    void Drag(int x, int y) { Mouse(QEvent::MouseMove, x, y, Qt::LeftButton); }
    void Down(int x, int y) { Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
    void Up(int x, int y) { Mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton); }

    static unsigned Blend(unsigned top, unsigned bottom, int j, int h) {
        auto ch = [&](int shift) {
            const int t = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            return static_cast<unsigned>(static_cast<int>(double(j) / h * b + double(h - j) / h * t))
                   << shift;
        };
        return ch(16) | ch(8) | ch(0);
    }

    StripWindow* w = nullptr;
    cListHeaders* strip = nullptr;
    fw::Listbox* list = nullptr;
};

TEST_F(cListHeadersTest, DrawsNothingUntilBoundThenEdgesOnePixelLeftPerColumn) {
    QImage img = Draw();
    EXPECT_NE(Rgb(img, 99, 10), 0x969696u);
    EXPECT_NE(Rgb(img, 150, 0), 0x9A9A9Au);
    strip->SetList(list);
    img = Draw();
    // Dark separators at 99, 198, 297 and light ones one to the right, while
    // the pointer edges are at 100, 200 and 300.
    for (int x : {99, 198, 297})
        EXPECT_EQ(Rgb(img, x, 10), 0x969696u) << x;
    for (int x : {100, 199, 298})
        EXPECT_EQ(Rgb(img, x, 10), 0xBBBBBBu) << x;
    EXPECT_EQ(Rgb(img, 305, 1), Blend(0xDBDBDB, 0xBBBBBB, 1, 20));
    EXPECT_EQ(Rgb(img, 305, 17), Blend(0xDBDBDB, 0xBBBBBB, 17, 20));
    // Border: top, bottom and right lines, no left one.
    EXPECT_EQ(Rgb(img, 150, 0), 0x9A9A9Au);
    EXPECT_EQ(Rgb(img, 150, 19), 0x9A9A9Au);
    EXPECT_EQ(Rgb(img, 309, 10), 0x9A9A9Au);
    EXPECT_EQ(Rgb(img, 0, 10), Blend(0xDBDBDB, 0xBBBBBB, 10, 20));

    // The sort column's highlight starts on the previous column's dark line.
    list->HeadingIndex(1);
    img = Draw();
    EXPECT_EQ(Rgb(img, 99, 3), Blend(0xC2CFDD, 0x7D93B2, 3, 20));
    EXPECT_EQ(Rgb(img, 160, 3), Blend(0xC2CFDD, 0x7D93B2, 3, 20));
    EXPECT_EQ(Rgb(img, 198, 3), 0x969696u);

    // Columns are read at every draw (a list has at least one).
    list->ColumnCount(1);
    img = Draw();
    EXPECT_EQ(Rgb(img, 198, 10), Blend(0xDBDBDB, 0xBBBBBB, 10, 20));
}

TEST_F(cListHeadersTest, HoverFindsEdgesWithinThreePixelsAndResizesToTheMinimum) {
    strip->SetList(list);
    Move(96, 10); // 4 pixels from the edge at 100
    EXPECT_EQ(strip->ColumnToResize, -1);
    EXPECT_NE(strip->MouseCursor(), fw::MouseCursor::SplitterEastWest().shared());
    Move(97, 10);
    EXPECT_EQ(strip->ColumnToResize, 0);
    EXPECT_EQ(strip->DragStartX, 100);
    EXPECT_EQ(strip->MouseCursor(), fw::MouseCursor::SplitterEastWest().shared());

    Down(97, 10);
    Drag(150, 10); // the edge follows the pointer, with the 3 pixels of offset
    EXPECT_EQ(list->Column(0)->WidthActual(), 150);
    Drag(-200, 10); // no narrower than the minimum
    EXPECT_EQ(list->Column(0)->WidthActual(), list->Column(0)->MinWidthActual());
    Drag(900, 10); // no upper limit from the strip
    EXPECT_EQ(list->Column(0)->WidthActual(), 900);
    Up(900, 10);
    EXPECT_TRUE(list->ScrollBarHorizontal());
    EXPECT_EQ(strip->ColumnToResize, -1);

    Move(50, 10); // off the edges: the standard cursor again
    EXPECT_EQ(strip->MouseCursor(), fw::MouseCursor::StandardPointer().shared());
}

TEST_F(cListHeadersTest, PressAndReleaseSortsOnlyWithAllowSort) {
    strip->SetList(list);
    list->ScrollBarHorizontal(false);
    Move(150, 10);
    Down(150, 10);
    Drag(151, 10);
    EXPECT_EQ(strip->HeaderDown, -1); // sorting is off
    Up(151, 10);
    EXPECT_EQ(list->SortedColumn(), -1);
    EXPECT_TRUE(list->ScrollBarHorizontal()); // switched on by every release

    strip->AllowSort = true;
    Move(150, 10);
    Down(150, 10);
    Drag(151, 10);
    EXPECT_EQ(strip->HeaderDown, 1);
    EXPECT_EQ(Rgb(strip->Image().convertToFormat(QImage::Format_RGB32), 160, 3),
              Blend(0xC4C4C4, 0x959595, 3, 20));
    Drag(151, 40); // off the strip: not pressed any more
    EXPECT_EQ(strip->HeaderDown, -1);
    Drag(151, 10); // back on
    EXPECT_EQ(strip->HeaderDown, 1);
    Up(151, 10);
    EXPECT_EQ(list->HeadingIndex(), 1);
    EXPECT_EQ(list->Cell(0, 1).str(), "2a");
    const Integer direction = list->ColumnSortDirection(1);

    // Again on the sort column: the direction turns and the list sorts again.
    Down(150, 10);
    Drag(151, 10);
    Up(151, 10);
    EXPECT_EQ(list->ColumnSortDirection(1), -direction);
    EXPECT_EQ(list->Cell(0, 1).str(), direction > 0 ? "2c" : "2a");
}

TEST_F(cListHeadersTest, ContextualClickIsDeclinedWithoutAllowSort) {
    strip->SetList(list);
    Move(97, 10);
    Mouse(QEvent::MouseButtonPress, 97, 10, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, 150, 10, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, 150, 10, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(list->Column(0)->WidthActual(), 100);
}

} // namespace
