// The legend panel and the grouped keyword list.
#include "GraphsTestSupport.h"

#include "chart/series/cCurve.h"
#include "controls/cScroller.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/ListColumn.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDLegend.h"
#include "graphs/cLSTLibraryList.h"
#include "platform/lists/FWListbox.h"

namespace {

// Makes an opened chart with no window and adds one curve per pair. Each curve's colour is
// 0x102030 plus its running index, so the fourth curve gets 0x102033.
std::unique_ptr<SEStatsGraph> ChartWith(std::vector<std::pair<std::string, bool>> curves) {
    auto g = std::make_unique<SEStatsGraph>();
    g->Width(300);
    g->Height(200);
    g->RaiseOpen();
    int k = 0;
    for (const auto& [name, visible] : curves) {
        auto c = fw::New<chart::cCurve>();
        c->Constructor(g->Self(), name, fw::Color(0x102030 + k++));
        c->Visible = visible;
        g->AddCurve(c);
    }
    return g;
}

// Collects the column-0 text of every row, in list order.
std::vector<std::string> Rows(fw::Listbox* l) {
    std::vector<std::string> rows;
    for (int r = 0; r < l->ListCount(); ++r)
        rows.push_back(l->Cell(r, 0).str());
    return rows;
}

// A window holding only a one-column grouped list with no heading. It logs each Change,
// ItemClicked and ItemDoubleClicked with its row, so the tests can compare the events and their
// order.
class ListWindow : public fw::Window {
public:
    ListWindow() {
        Width(200);
        Height(300);
        list = new cLSTLibraryList(this);
        list->SetBounds(0, 0, 200, 300);
        list->ColumnCount(1);
        list->HasHeading(false);
        list->Change = [this] { log.push_back("Change"); };
        list->ItemClicked = [this](fw::Integer row) { log.push_back("ItemClicked " + std::to_string(row)); };
        list->ItemDoubleClicked = [this](fw::Integer row) {
            log.push_back("ItemDoubleClicked " + std::to_string(row));
        };
    }
    cLSTLibraryList* list;
    std::vector<std::string> log;
};

} // namespace

// Hidden curves are left out. A name containing " - " is split at its first separator into two
// lines joined by a carriage return, and a name with no separator stays on one line.
TEST(Legend, ListsVisibleCurvesOnTwoLines) {
    graphstest::Database d;
    auto chart = ChartWith({{"alpha - http://a.test/", true},
                            {"hidden - http://h.test/", false},
                            {"no separator", true},
                            {"beta - http://b.test/ - part two", true}});
    WNDLegend* legend = WNDLegend::Instance();
    EXPECT_TRUE(MGlobals::LegendWindowVisible);
    EXPECT_EQ(legend->Width(), 300);
    // A new legend opens at 300 by 342 and sets the global visibility flag.
    EXPECT_EQ(legend->Height(), 342);
    legend->AddCurves(chart.get());
    // A second fill replaces the rows instead of adding to them.
    legend->AddCurves(chart.get()); // refilled, not doubled
    EXPECT_EQ(Rows(legend->LSTCurves), (std::vector<std::string>{"alpha\rhttp://a.test/", "no separator",
                                                                 "beta\rhttp://b.test/ - part two"}));
    // The hidden curve is skipped, so row 2 ("beta") is the fourth curve, and its tag holds
    // 0x102030 + 3.
    EXPECT_EQ(legend->LSTCurves->CellTag(2, 0).ColorValue(), fw::Color(0x102033));

    // Swatch and text as drawn calls.
    fw::GraphicsRecorder rec(282, 32);
    // Painting the background of row 0 records a swatch filled in the curve's colour, then a white
    // outline 2 pixels wide over the same rectangle.
    ASSERT_TRUE(legend->LSTCurves->CellBackgroundPaint(rec, 0, 0));
    ASSERT_GE(rec.Calls().size(), 2u);
    EXPECT_EQ(rec.Calls()[0].str(), "FillOval 3,5,22,22 color=102030");
    EXPECT_EQ(rec.Calls()[1].str(), "DrawOval 3,5,22,22 color=FFFFFF pen=2x2");
    rec.Clear();
    // The first line of row 2 is drawn bold in the system font, and the second line in the small
    // system font, starting at x 25.
    ASSERT_TRUE(legend->LSTCurves->CellTextPaint(rec, 2, 0, 0, 0));
    ASSERT_EQ(rec.Calls().size(), 2u);
    EXPECT_NE(rec.Calls()[0].str().find("DrawString \"beta\" font=System/0/bold"), std::string::npos);
    EXPECT_NE(rec.Calls()[1].str().find("\"http://b.test/ - part two\" font=smallSystem/0 25,"),
              std::string::npos);

    // Nil empties the list: the message at the top.
    legend->AddCurves(nullptr);
    EXPECT_EQ(legend->LSTCurves->ListCount(), 0);
    rec.Clear();
    // With no rows, painting row 0 still returns true and draws the empty-list message in italics.
    EXPECT_TRUE(legend->LSTCurves->CellBackgroundPaint(rec, 0, 0));
    ASSERT_EQ(rec.Calls().size(), 2u);
    EXPECT_NE(rec.Calls()[0].str().find("\"No results found\""), std::string::npos);
    EXPECT_NE(rec.Calls()[1].str().find("/italic"), std::string::npos);
    legend->Close();
    graphstest::Flush();
}

// Closing stores the frame in the preferences and clears both the flag and the single instance.
// The next Instance call restores left, top, width and height.
TEST(Legend, KeepsItsFrameAndTheFlag) {
    graphstest::Database d;
    WNDLegend* legend = WNDLegend::Instance();
    legend->Left(150);
    legend->Top(120);
    legend->Width(260);
    legend->Height(200);
    legend->Close();
    graphstest::Flush();
    EXPECT_FALSE(MGlobals::LegendWindowVisible);
    EXPECT_EQ(WNDLegend::Peek(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("Legend_Width", 0), 260);
    legend = WNDLegend::Instance();
    EXPECT_EQ(legend->Left(), 150);
    EXPECT_EQ(legend->Top(), 120);
    EXPECT_EQ(legend->Width(), 260);
    EXPECT_EQ(legend->Height(), 200);
    // File > Close closes it.
    ASSERT_TRUE(legend->MenuHandlers().Invoke("FileClose"));
    graphstest::Flush();
    EXPECT_FALSE(MGlobals::LegendWindowVisible);
}

// Headers are matched without regard to case and shown in upper case. AddToHeader inserts right
// under its header, so the latest item comes first. A name that matches no header, or that names
// an item, adds nothing.
TEST(GroupedList, HeadersAndItems) {
    graphstest::EnsureApp();
    auto* w = fw::Window::New<ListWindow>();
    cLSTLibraryList* l = w->list;
    EXPECT_EQ(l->DefaultRowHeight(), 22);
    l->AddHeader("www.Mixed-Case.example");
    l->AddToHeader("WWW.MIXED-CASE.EXAMPLE", "A");
    l->AddToHeader("www.mixed-case.example", "B"); // the latest goes on top
    l->AddHeader("second");
    l->AddToHeader("second", std::vector<fw::String>{"x", "y"});
    l->AddToHeader("nobody", "lost");
    l->AddToHeader("A", "not under an item");
    // The result is six rows, because "nobody" and "A" found no header.
    EXPECT_EQ(Rows(l), (std::vector<std::string>{"WWW.MIXED-CASE.EXAMPLE", "B", "A", "SECOND", "x", "y"}));
    // Headers are indented by 10 and items by 20.
    EXPECT_EQ(l->CellAlignmentOffset(0, 0), 10);
    EXPECT_EQ(l->CellAlignmentOffset(1, 0), 20);
    // With true, the item goes to the end of the first group, at row 3 just before the next
    // header. With false, it is appended at the end of the list.
    l->addItem("end of top group", true);
    EXPECT_EQ(l->Cell(3, 0), "end of top group");
    EXPECT_TRUE(l->IsHeader(4));
    l->addItem("appended", false);
    EXPECT_EQ(l->Cell(l->ListCount() - 1, 0), "appended");
    // Indices outside the list are ignored: the six rows plus the two added items leave 8.
    l->removeItem(-1);
    l->removeItem(l->ListCount());
    EXPECT_EQ(l->ListCount(), 8);

    // A row counts as a header only when its tag is the string "header" in any case. A number, a
    // longer string or an empty variant does not count.
    struct Case {
        fw::Variant tag;
        bool header;
    } cases[] = {{fw::Variant(fw::String("HeAdEr")), true},
                 {fw::Variant(fw::Int64(5)), false},
                 {fw::Variant(fw::String("headers")), false},
                 {fw::Variant(), false}};
    for (const Case& c : cases) {
        l->CellTag(1, 0, c.tag);
        EXPECT_EQ(l->IsHeader(1), c.header);
    }
    l->CellTag(1, 0, fw::Variant());
    // Rows outside 0 to count - 1 are never headers.
    EXPECT_FALSE(l->IsHeader(-1));
    EXPECT_FALSE(l->IsHeader(l->ListCount()));
    w->Close();
    graphstest::Flush();
}

TEST(GroupedList, HeadersCannotBeSelected) {
    graphstest::EnsureApp();
    auto* w = fw::Window::New<ListWindow>();
    w->Show();
    cLSTLibraryList* l = w->list;
    l->AddHeader("one");
    l->AddRow("a");
    l->AddRow("b");
    l->AddHeader("two");
    l->AddRow("c");
    const int h = l->RowHeight();
    // The rows are one, a, b, two, c, so y = 2h + 5 lands 5 pixels into "b". The click selects it
    // and raises Change, then ItemClicked.
    graphstest::ClickList(l, 50, 2 * h + 5);
    EXPECT_EQ(l->ListIndex(), 2);
    EXPECT_EQ(w->log, (std::vector<std::string>{"Change", "ItemClicked 2"}));
    w->log.clear();
    graphstest::ClickList(l, 50, 3 * h + 5); // the header: nothing
    EXPECT_EQ(l->ListIndex(), 2);
    EXPECT_TRUE(w->log.empty());
    // The arrow key cannot move onto the next header.
    graphstest::Key(graphstest::Viewport(l)->parentWidget(), Qt::Key_Down);
    EXPECT_EQ(l->ListIndex(), 2);
    // Double clicks: items only.
    w->log.clear();
    // A double click on item "a" reports ItemDoubleClicked for row 1.
    graphstest::DoubleClickList(l, 50, 1 * h + 5);
    EXPECT_NE(std::find(w->log.begin(), w->log.end(), "ItemDoubleClicked 1"), w->log.end());
    w->Close();
    graphstest::Flush();
}

TEST(GroupedList, DrawsHeadersAndItems) {
    graphstest::EnsureApp();
    auto* w = fw::Window::New<ListWindow>();
    cLSTLibraryList* l = w->list;
    l->AddHeader("site");
    l->AddRow("keyword <b>not bold</b>");
    l->CellAlignmentOffset(1, 0, 0);
    l->ColumnType(0, fw::Listbox::TypeCheckbox);
    l->CellCheck(1, 0, true);
    fw::GraphicsRecorder rec(200, 22);
    // Probe only exposes the protected handler as a member pointer, so the test can call it on the
    // real list.
    struct Probe : cLSTLibraryList {
        static auto CellTextPaint() { return &Probe::Event_CellTextPaint; } // a member of cLSTLibraryList
    };
    EXPECT_TRUE((l->*Probe::CellTextPaint())(rec, 0, 0, 0, 0));
    ASSERT_EQ(rec.Calls().size(), 2u);
    // A header draws its text in upper case and in white, followed by a second call in another
    // colour.
    EXPECT_NE(rec.Calls()[0].str().find("\"SITE\""), std::string::npos);
    EXPECT_NE(rec.Calls()[0].str().find("color=FFFFFF"), std::string::npos);
    EXPECT_NE(rec.Calls()[1].str().find("color=634351"), std::string::npos);
    rec.Clear();
    // An item with offset 0 and a ticked box draws the box first, then its text once at x 20, with
    // the markup shown as plain characters.
    EXPECT_TRUE((l->*Probe::CellTextPaint())(rec, 1, 0, 0, 0));
    // Its check box, then the text once, past the box, as plain text.
    ASSERT_GE(rec.Calls().size(), 3u);
    EXPECT_NE(rec.Calls().back().str().find("\"keyword <b>not bold</b>\""), std::string::npos);
    EXPECT_NE(rec.Calls().back().str().find(" 20,"), std::string::npos);
    // A column too narrow for the text draws no text.
    l->ColumnWidths("15");
    rec.Clear();
    (l->*Probe::CellTextPaint())(rec, 0, 0, 0, 0);
    EXPECT_TRUE(rec.Calls().empty()) << (rec.Calls().empty() ? "" : rec.Calls()[0].str());
    w->Close();
    graphstest::Flush();
}
