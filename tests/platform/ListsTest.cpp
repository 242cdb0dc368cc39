// The dark panel lists: row colours, the shadowed text, the owner's hooks,
// Backspace, the in-place editor, and the three-state boxes' clicks.
#include "PlatformTestSupport.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "platform/lists/FWListbox.h"
#include "platform/lists/MixedStateListbox.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using fw::Integer;

namespace {

// Hidden 200x160 window whose one list of type L fills it, with 20-pixel rows, no heading and
// three rows, the second too long for the width. Rows therefore cover y 0–19, 20–39 and 40–59, and
// everything from y 60 down is empty slots of the same height.
template <class L> class Host : public fw::Window {
public:
    Host() {
        Visible(false);
        Width(200);
        Height(160);
        List = new L(this);
        List->SetBounds(0, 0, 200, 160);
        List->DefaultRowHeight(20);
        List->HasHeading(false);
        List->UseGradient(true);
        for (const char* t : {"alpha", "a rather long row text that cannot fit", "gamma"})
            List->AddRow(t);
    }
    L* List;
};

// The list's widget is cast unchecked to a scroll area. Rows are painted in its viewport and mouse
// events are received there, so the helpers below all work on the viewport.
QWidget* Viewport(fw::Listbox* l) {
    return static_cast<QAbstractScrollArea*>(l->Widget())->viewport();
}

// Pre-filling with gray means any pixel the viewport does not paint keeps a known colour instead
// of leftover memory.
QImage Render(fw::Listbox* l) {
    QWidget* vp = Viewport(l);
    QImage img(vp->size(), QImage::Format_RGB32);
    img.fill(Qt::gray);
    vp->render(&img);
    return img;
}

// x and y are in the scroll area's coordinates; subtracting the viewport's position turns them
// into viewport coordinates, e.g. (6,10) with the viewport at (1,1) becomes (5,9). Modifiers come
// from the application's current keyboard state, which HoldModifiers sets, and sendEvent delivers
// the event before returning.
void Mouse(fw::Listbox* l, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* vp = Viewport(l);
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    QMouseEvent e(type, p, vp->mapToGlobal(p), button, held, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(vp, &e);
}

// A release carries no held buttons, so press and release together make one left click at the same
// point.
void Click(fw::Listbox* l, int x, int y) {
    Mouse(l, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
    Mouse(l, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

// Only a press is sent, with the backspace character as its text, and it goes to the list's outer
// widget rather than to the viewport.
void Backspace(fw::Listbox* l) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(l->Widget(), &press);
}

// Holds (or lets go of) a modifier the way the desktop reports it.
void HoldModifiers(fw::Window* w, Qt::KeyboardModifiers mods) {
    // The key is always Alt even for Ctrl+Shift, since only the modifier flags matter. Releasing
    // with no modifiers clears them so later clicks are plain again.
    QWindow* win = w->Widget()->windowHandle();
    if (mods)
        QTest::keyPress(win, Qt::Key_Alt, mods);
    else
        QTest::keyRelease(win, Qt::Key_Alt, mods);
}

// Each test gets a fresh Host, shown and waited on until visible. TearDown closes it at once and
// flushes pending events so nothing reaches the next test.
template <class L> class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        w = fw::Window::New<Host<L>>();
        w->Show();
        platformtest::WaitFor([&] { return w->Widget()->isVisible(); });
    }
    void TearDown() override {
        w->CloseNow();
        platformtest::Flush();
    }
    L* List() { return w->List; }
    Host<L>* w = nullptr;
};

using DarkList = ListFixture<FWListbox>;
using TriState = ListFixture<MixedStateListbox>;

// Row 1 is selected. Column 150 is right of any text; y 19 is row 0's last line, 20 and 39 are row
// 1's first and last, and 90 and 99 lie in the empty slot at 80–99, 99 being its last line. Each
// channel may be off by 2.
TEST_F(DarkList, PaintsDarkRowsAndTheSelectionGradient) {
    List()->ListIndex(1);
    const QImage img = Render(List());
    const struct {
        int x, y;
        QRgb rgb;
    } pixels[] = {
        {150, 2, qRgb(43, 43, 43)},    // unselected row
        {150, 19, qRgb(83, 83, 83)},   // its bottom line
        {150, 20, qRgb(28, 109, 186)}, // selected row: top line
        {150, 21, qRgb(26, 82, 127)},  // gradient start (the line covers row 0 of it)
        {150, 39, qRgb(28, 109, 186)}, // bottom line
        {150, 90, qRgb(43, 43, 43)},   // an empty slot below the last row
        {150, 99, qRgb(83, 83, 83)},   // with its stripe
    };
    for (const auto& p : pixels) {
        const QRgb c = img.pixel(p.x, p.y);
        EXPECT_NEAR(qRed(c), qRed(p.rgb), 2) << p.x << "," << p.y;
        EXPECT_NEAR(qGreen(c), qGreen(p.rgb), 2) << p.x << "," << p.y;
        EXPECT_NEAR(qBlue(c), qBlue(p.rgb), 2) << p.x << "," << p.y;
    }
    // Light text with its black copy one pixel lower.
    int white = 0, shadowBelow = 0;
    // The scan covers row 0 above its bottom line at y 19, in the first 60 columns where "alpha"
    // is drawn. The y+1 < 19 test keeps the shadow check off that bottom line.
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 60; ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255)) {
                ++white;
                if (y + 1 < 19 && qRed(img.pixel(x, y + 1)) < 30) ++shadowBelow;
            }
    EXPECT_GT(white, 5);
    EXPECT_GT(shadowBelow, 0);
}

// The background hook draws a red 10x10 square at (150,0) in row 0 and returns false; the text
// hook returns true for every cell.
TEST_F(DarkList, OwnerDrawsOnTopAndMayTakeTheText) {
    int backgrounds = 0;
    List()->CellBackgroundPaint = [&](fw::Graphics& g, Integer row, Integer) {
        ++backgrounds;
        if (row == 0) {
            g.ForeColor(fw::RGB(255, 0, 0));
            g.FillRect(150, 0, 10, 10);
        }
        return false;
    };
    List()->CellTextPaint = [](fw::Graphics&, Integer, Integer, Integer, Integer) { return true; };
    const QImage img = Render(List());
    EXPECT_GT(backgrounds, 0);
    // The square spans x 150–159 and y 0–9, so (155,5) must still be red after the list has
    // painted. (155,15) is below the square and shows row 0's own dark background.
    EXPECT_EQ(img.pixel(155, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(155, 15), qRgb(43, 43, 43));
    // Along y 10, through row 0's text, no pure white pixel may appear, since the text hook
    // returned true.
    for (int x = 0; x < 60; ++x)
        EXPECT_NE(img.pixel(x, 10), qRgb(255, 255, 255));
}

// Deleting the selected row 1 of three leaves two, and the selection moves to the row that
// followed it, "gamma". Nothing is deleted with no selection, with selection type 1 and two rows
// selected, or when the DeleteKey hook returns true.
TEST_F(DarkList, BackspaceRemovesOnlyASingleSelectedRow) {
    List()->SetFocus();
    List()->ListIndex(1);
    Backspace(List());
    EXPECT_EQ(List()->ListCount(), 2);
    EXPECT_EQ(List()->Cell(List()->ListIndex(), 0), "gamma");
    List()->ListIndex(-1);
    Backspace(List());
    EXPECT_EQ(List()->ListCount(), 2);
    List()->SelectionType(1);
    List()->Selected(0, true);
    List()->Selected(1, true);
    Backspace(List());
    EXPECT_EQ(List()->ListCount(), 2);
    List()->ListIndex(0);
    List()->DeleteKey = [] { return true; };
    Backspace(List());
    EXPECT_EQ(List()->ListCount(), 2);
}

TEST_F(DarkList, EditorTakesTheDarkColoursWithItsTextSelected) {
    QApplication::setActiveWindow(w->Widget());
    platformtest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
    // The window is made active and the test waits for that before the cell is edited.
    List()->ColumnType(0, fw::Listbox::TypeEditable);
    List()->EditCell(0, 0);
    fw::TextField* editor = List()->ActiveCell();
    ASSERT_NE(editor, nullptr);
    // The editor's colour may arrive after a delay, so the test waits for it. A selection length
    // of 5 is all of "alpha".
    platformtest::WaitFor([&] { return editor->TextColor() == fw::Color(0xEFEFEF); });
    EXPECT_EQ(editor->TextColor(), fw::Color(0xEFEFEF));
    EXPECT_EQ(editor->SelStart(), 0);
    EXPECT_EQ(editor->SelLength(), 5);
}

// x 6 lies in the box at the left of column 0, and y 10, 30 and 50 are the middles of rows 0, 1
// and 2. A plain click goes 0 → 1 → 0. Alt or Ctrl+Shift makes a box 2, and a plain click on a 2
// gives 0.
TEST_F(TriState, ClicksCycleTheBoxesAndOptionMakesThemMixed) {
    Render(List()); // the first paint fixes the row height
    const int x = 6;
    Click(List(), x, 10);
    EXPECT_EQ(List()->CheckboxValue(0, 0), 1);
    EXPECT_EQ(List()->ListIndex(), -1); // a box press does not select
    Click(List(), x, 10);
    EXPECT_EQ(List()->CheckboxValue(0, 0), 0);
    HoldModifiers(w, Qt::AltModifier);
    Click(List(), x, 30);
    HoldModifiers(w, Qt::NoModifier);
    EXPECT_EQ(List()->CheckboxValue(1, 0), 2);
    Click(List(), x, 30); // a mixed box unchecks
    EXPECT_EQ(List()->CheckboxValue(1, 0), 0);
    HoldModifiers(w, Qt::ControlModifier | Qt::ShiftModifier);
    Click(List(), x, 50);
    HoldModifiers(w, Qt::NoModifier);
    EXPECT_EQ(List()->CheckboxValue(2, 0), 2);
}

// The box reacts to where the release happens, not to the path taken. Releasing at x 100 leaves it
// 0, while leaving and coming back to (7,12) before releasing sets it to 1.
TEST_F(TriState, ReleaseAwayFromTheBoxChangesNothing) {
    Render(List());
    Mouse(List(), QEvent::MouseButtonPress, 6, 10, Qt::LeftButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseMove, 100, 10, Qt::NoButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseButtonRelease, 100, 10, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(List()->CheckboxValue(0, 0), 0);
    Mouse(List(), QEvent::MouseButtonPress, 6, 10, Qt::LeftButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseMove, 100, 30, Qt::NoButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseMove, 7, 12, Qt::NoButton, Qt::LeftButton); // back over it
    Mouse(List(), QEvent::MouseButtonRelease, 7, 12, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(List()->CheckboxValue(0, 0), 1);
}

// A click at x 100 in row 1 selects the row and leaves its box alone. At (6,120), in an empty
// slot, no box changes.
TEST_F(TriState, PressesOutsideTheBoxesAreOrdinaryClicks) {
    Render(List());
    Click(List(), 100, 30);
    EXPECT_EQ(List()->ListIndex(), 1);
    EXPECT_EQ(List()->CheckboxValue(1, 0), 0);
    Click(List(), 6, 120); // the box zone below the last row
    EXPECT_EQ(List()->CheckboxValue(2, 0), 0);
}

// Once MouseDown returns true, the box under the press stays 0, and the move and the release reach
// MouseDrag and MouseUp once each.
TEST_F(TriState, OwnerThatTakesThePressGetsTheDragAndRelease) {
    Render(List());
    int drags = 0, ups = 0;
    List()->MouseDown = [](Integer, Integer) { return true; };
    List()->MouseDrag = [&](Integer, Integer) { ++drags; };
    List()->MouseUp = [&](Integer, Integer) { ++ups; };
    Mouse(List(), QEvent::MouseButtonPress, 6, 10, Qt::LeftButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseMove, 8, 12, Qt::NoButton, Qt::LeftButton);
    Mouse(List(), QEvent::MouseButtonRelease, 8, 12, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(List()->CheckboxValue(0, 0), 0);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(ups, 1);
}

// A box starts at 0. After it is set to 1, the values 3 and -1 are refused and it stays 1. The
// text of column 0 is moved 20 pixels right to clear the box.
TEST_F(TriState, ValuesOutsideTheThreeAreIgnoredAndTextStartsAfterTheBox) {
    EXPECT_EQ(List()->CheckboxValue(2, 0), 0);
    List()->CheckboxValue(2, 0, 1);
    for (Integer bad : {3, -1}) {
        List()->CheckboxValue(2, 0, bad);
        EXPECT_EQ(List()->CheckboxValue(2, 0), 1);
    }
    EXPECT_EQ(List()->ColumnAlignmentOffset(0), 20);
}

} // namespace
