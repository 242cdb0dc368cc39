// Enhanced list painting, probed in the rendered pixels: alternate rows down
// the empty slots, the gradient bar in its inactive and active colours, the
// dragged column, cell buttons (hidden per row), option arrows and the drop
// outline; and the hover events with the help tag for cut-off texts.
#include "MegaListTestSupport.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <QToolTip>
#include <gtest/gtest.h>

using namespace fw;
using megatest::Rgb;

namespace {

unsigned Hex(Color c) {
    return c.Value();
}

class MegaListboxPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = megatest::OpenWindow();
        w->Width(420);
        list = w->list;
        list->SetBounds(0, 0, 420, 200);
        list->DefaultRowHeight(20);
        list->ColumnCount(3);
        list->ColumnWidths("300,50,50");
        list->AddRow("first", "x", {"y"});
        list->AddRow("second", "x", {"y"});
        list->RaiseOpen();
    }
    void TearDown() override { megatest::CloseAll(); }

    // The first and last x in pixel row y whose colour is `rgb` (-1 when none).
    static std::pair<int, int> Span(const QImage& img, int y, unsigned rgb, int from = 0, int to = -1) {
        if (to < 0) to = img.width() - 1;
        int first = -1, last = -1;
        for (int x = from; x <= to; ++x)
            if (Rgb(img, x, y) == rgb) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }

    megatest::ListWindow* w = nullptr;
    MegaListbox* list = nullptr;
};

TEST_F(MegaListboxPaintTest, AlternateRowsRunDownTheEmptySlots) {
    list->OddColor(RGB(250, 240, 230));
    for (bool gradient : {false, true}) {
        list->UseGradient(gradient);
        list->UseAlternateRows(true);
        const QImage img = megatest::Render(list);
        for (int slot = 0; slot < 8; ++slot) {
            const unsigned expected = Hex(slot % 2 == 0 ? list->EvenColor() : list->OddColor());
            EXPECT_EQ(Rgb(img, 330, slot * 20 + 10), expected) << "slot " << slot << " gradient " << gradient;
        }
    }
    list->UseAlternateRows(false);
    EXPECT_EQ(Rgb(megatest::Render(list), 330, 110), 0xFFFFFFu);
}

TEST_F(MegaListboxPaintTest, TextOverStripesKeepsTheTextColourWithoutGradient) {
    list->OddColor(RGB(200, 200, 255));
    list->UseGradient(false);
    list->UseAlternateRows(true);
    const QImage img = megatest::Render(list);
    for (int row = 0; row < 2; ++row) {
        bool dark = false;
        for (int y = row * 20; y < row * 20 + 20; ++y)
            for (int x = 0; x < 80; ++x)
                if (qGray(img.pixel(x, y)) < 100) dark = true;
        EXPECT_TRUE(dark) << "row " << row;
    }
}

TEST_F(MegaListboxPaintTest, SelectionBarBlendsFromTopToBottomInTheListsState) {
    list->DefaultRowHeight(18);
    list->UseGradient(true);
    list->ListIndex(1);
    const int top = 18;
    auto blend = [](Color a, Color b, int i, int h) {
        auto mix = [&](int x, int y) { return static_cast<int>(x * double(h - i) / h + y * double(i) / h); };
        return Hex(RGB(mix(a.Red(), b.Red()), mix(a.Green(), b.Green()), mix(a.Blue(), b.Blue())));
    };
    // Without the focus: the inactive colours.
    QImage img = megatest::Render(list);
    EXPECT_EQ(Rgb(img, 330, top), 0x91A0C0u); // the top line (145, 160, 192)
    EXPECT_EQ(Rgb(img, 330, top + 1), blend(RGB(161, 176, 207), RGB(113, 133, 171), 1, 18));
    EXPECT_EQ(Rgb(img, 330, top + 17), blend(RGB(161, 176, 207), RGB(113, 133, 171), 17, 18));
    EXPECT_EQ(Rgb(img, 330, top + 18), 0xFFFFFFu); // the next row

    // Focused in the active window: the list's own colours.
    w->Show();
    list->SetFocus();
    megatest::Flush();
    if (!list->Active() || !list->HasFocus()) GTEST_SKIP() << "no window activation on this platform";
    list->ApplyWindowColours();
    img = megatest::Render(list);
    EXPECT_EQ(Rgb(img, 330, top), Hex(list->SelectionGradientTop()));
    EXPECT_EQ(Rgb(img, 330, top + 1),
              blend(list->SelectionGradientStart(), list->SelectionGradientEnd(), 1, 18));
    EXPECT_EQ(Rgb(img, 250, top + 9),
              blend(list->SelectionGradientStart(), list->SelectionGradientEnd(), 9, 18));
}

TEST_F(MegaListboxPaintTest, TheDraggedColumnIsPlainGreyWithoutEvents) {
    std::vector<std::string> hooks;
    list->PreBackGroundPaint = [&](Graphics&, Integer, Integer c) {
        hooks.push_back("pre " + std::to_string(c));
    };
    list->CellBackgroundPaint = [&](Graphics&, Integer, Integer c) {
        hooks.push_back("bg " + std::to_string(c));
        return false;
    };
    list->CellTextPaint = [&](Graphics&, Integer, Integer c, Integer, Integer) {
        hooks.push_back("text " + std::to_string(c));
        return false;
    };
    list->DraggingColumn(0);
    const QImage img = megatest::Render(list);
    EXPECT_FALSE(hooks.empty());
    for (const auto& h : hooks)
        EXPECT_NE(h.back(), '0') << h; // no hook runs for column 0
    for (int y : {1, 10, 30, 150})
        EXPECT_EQ(Span(img, y, 0xB0B0B0u, 0, 310), std::make_pair(0, 299)) << y;
    list->DraggingColumn(-1);
    EXPECT_EQ(Span(megatest::Render(list), 10, 0xB0B0B0u).first, -1);
}

TEST_F(MegaListboxPaintTest, CellButtonsStackFromTheRightAndHideRowByRow) {
    list->UseGradient(true);
    auto badge = std::make_shared<cListButton>(); // caption from the owner
    auto fixed = std::make_shared<cListButton>();
    fixed->Caption = "Second";
    list->AddButton(badge);
    list->AddButton(fixed);
    list->GetButtonCaption = [](Integer row) { return row == 0 ? String("12") : String("*NoButton*"); };
    auto width = [](const String& caption) {
        auto pic = Picture::New(1, 1);
        auto g = pic->Graphics();
        g->TextFont("smallSystem");
        g->Bold(true);
        return static_cast<int>(g->StringWidth(caption) + 16);
    };
    const int w1 = width("12"), w2 = width("Second");
    const unsigned fill = 0x8899BCu; // (136, 153, 188)
    const QImage img = megatest::Render(list);
    // Row 0: the owner's badge right-most, then the fixed button.
    EXPECT_EQ(Span(img, 10, fill, 0, 300 - w1 - 6), std::make_pair(300 - w1 - w2 - 10, 300 - w1 - 11));
    EXPECT_EQ(Span(img, 10, fill, 300 - w1 - 5, 299), std::make_pair(300 - w1 - 5, 300 - 5 - 1));
    // Row 1 hides the badge: the fixed button takes its place.
    EXPECT_EQ(Span(img, 30, fill, 0, 299), std::make_pair(300 - w2 - 5, 300 - 5 - 1));
    // The cell's own text keeps the list's font (the buttons' bold stays in the buttons).
    bool boldSeen = true;
    list->CellTextPaint = [&](Graphics& g, Integer, Integer c, Integer, Integer) {
        if (c == 0) boldSeen = g.Bold();
        return false;
    };
    megatest::Render(list);
    EXPECT_FALSE(boldSeen);

    // A selected row draws white pills.
    list->ListIndex(0);
    EXPECT_EQ(Span(megatest::Render(list), 10, 0xFFFFFFu, 300 - w1 - 5, 299).first, 300 - w1 - 5);
}

TEST_F(MegaListboxPaintTest, OptionArrowsAndTheDropOutline) {
    list->ColumnOptions(2, std::make_shared<MegaListOptions>(Array<String>{"a", "b"}));
    // Up triangle (W-8, c-2), (W-4, c-2), (W-6, c-5) with c = 10: its tip column.
    const int right = 400 - 1;
    QImage img = megatest::Render(list);
    EXPECT_EQ(Rgb(img, right - 5, 10 - 3), 0x000000u);
    EXPECT_EQ(Rgb(img, right - 5, 10 + 3), 0x000000u);
    EXPECT_NE(Rgb(img, right - 5, 50 - 3), 0x000000u); // an empty slot has none

    list->UseGradient(true);
    list->dragOverRow(1);
    img = megatest::Render(list);
    EXPECT_EQ(Rgb(img, 0, 30), 0x3E54DEu); // (62, 84, 222), two pixels wide
    EXPECT_EQ(Rgb(img, 1, 30), 0x3E54DEu);
    EXPECT_NE(Rgb(img, 0, 10), 0x3E54DEu);
}

TEST_F(MegaListboxPaintTest, HoverReportsCellsAndShowsCutOffTextsInATag) {
    std::vector<std::string> log;
    list->CellMouseEnter = [&](Integer r, Integer c) {
        log.push_back("enter " + std::to_string(r) + "," + std::to_string(c));
    };
    list->CellMouseExit = [&](Integer r, Integer c) {
        log.push_back("exit " + std::to_string(r) + "," + std::to_string(c));
    };
    list->CellMouseOut = [&] { log.push_back("out"); };
    int overs = 0, moves = 0;
    list->CellMouseOver = [&](Integer, Integer) { ++overs; };
    list->MouseMove = [&](Integer, Integer) { ++moves; };
    megatest::Hover(list, 10, 10);
    megatest::Hover(list, 20, 12); // same cell
    megatest::Hover(list, 320, 30);
    megatest::Hover(list, 20, 150); // below the rows
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list->Widget(), &leave);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 0,0", "enter 1,1", "exit 1,1", "out"}));
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(overs, 6); // twice per move over a cell

    list->ShowHelpTag(true);
    list->Cell(1, 1, "a text far wider than fifty pixels");
    megatest::Hover(list, 320, 30);
    EXPECT_TRUE(QToolTip::text().contains("far wider")) << QToolTip::text().toStdString();
    QToolTip::hideText();
    megatest::Hover(list, 10, 10); // "first" fits its column
    EXPECT_FALSE(QToolTip::text().contains("first"));
}

TEST_F(MegaListboxPaintTest, RowHeightAndTextReach) {
    EXPECT_EQ(list->GetRowHeight(), 20);
    list->DefaultRowHeight(-1); // from the font: its text height, at least 18 when hierarchical
    auto pic = Picture::New(1, 1);
    auto g = pic->Graphics();
    g->TextFont(list->TextFont());
    const Integer textHeight = g->TextHeight();
    EXPECT_EQ(list->GetRowHeight(), textHeight);
    list->Hierarchical(true);
    EXPECT_EQ(list->GetRowHeight(), std::max<Integer>(18, textHeight));
    list->Hierarchical(false);

    // Over the text of "first" (plus 10 pixels of reach), measured from the list's left edge.
    list->DefaultRowHeight(20);
    const int reach = static_cast<int>(g->StringWidth("first")) + 10;
    EXPECT_TRUE(list->CursorOverText(reach - 1, 10));
    EXPECT_FALSE(list->CursorOverText(reach + 2, 10));
    EXPECT_FALSE(list->CursorOverText(5, 150)); // no row there
}

} // namespace
