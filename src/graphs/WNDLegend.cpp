/*
 * Builds the floating legend panel and lists one chart's visible curves in it. AddCurves fills the
 * list: each row's text is the curve's text split into two lines at " - ", and the row's
 * first-cell tag holds the curve's colour. The two paint handlers read that text and tag back to
 * draw a colour swatch and two lines of text. Event_Open restores the panel's frame from the
 * preferences, and Event_Close stores it again; both also update MGlobals::LegendWindowVisible.
 * cScroller1 is bound to the list again after every refill, so its range follows the current row
 * count.
 */
#include "graphs/WNDLegend.h"

#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "controls/cScroller.h"
#include "controls/canvasbutton.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ListColumn.h"
#include "platform/lists/FWListbox.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "support/Resources.h"
#include "support/TextCatalog.h"

using fw::Boolean;
using fw::Integer;
using fw::String;

namespace {

// A function-local static, built on first call, shared by Instance (through Get) and Peek (through
// Peek).
fw::ImplicitInstance<WNDLegend>& TheLegend() {
    static fw::ImplicitInstance<WNDLegend> instance;
    return instance;
}

// This is the default handed to Preferences for a missing key. Only the left value is tested
// against it, so the four stored values are applied together or not at all.
constexpr Integer kNothingStored = -10000;
const String kLineBreak("\r");

} // namespace

WNDLegend* WNDLegend::Instance() {
    return TheLegend().Get();
}

WNDLegend* WNDLegend::Peek() {
    return TheLegend().Peek();
}

String WNDLegend::kNoResultsFound() {
    return TextCatalog::GetLocalizedString("WNDLegend.kNoResultsFound", "No results found");
}

WNDLegend::WNDLegend() {
    Frame(Floating);
    Title(TextCatalog::GetLocalizedString("WNDLegend.Title", "Legend"));
    Width(300);
    Height(342);
    MinWidth(64);
    MinHeight(64);
    MaxWidth(32000);
    MaxHeight(32000);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);

    // The list is locked on every side so it stretches with the window. Its own scroll bars are
    // off because cScroller1, placed at its right edge, does the scrolling.
    LSTCurves = new FWListbox(this);
    LSTCurves->SetBounds(-1, 19, 282, 303);
    LSTCurves->SetLocks(true, true, true, true);
    LSTCurves->ColumnCount(1);
    LSTCurves->HasHeading(false);
    LSTCurves->ScrollBarVertical(false);
    LSTCurves->ScrollBarHorizontal(false);
    LSTCurves->Border(true);
    LSTCurves->TextFont("smallSystem");
    LSTCurves->TextSize(0);
    // Row height 32 sets the swatch size (32 - 10 = 22) and leaves room for the two text lines.
    LSTCurves->DefaultRowHeight(32);
    LSTCurves->SelectionType(0);
    LSTCurves->UseFocusRing(false);
    LSTCurves->TabIndex(0);

    // The scroller overlaps the list's last pixel (the list reaches x 281, the scroller starts at
    // 280) and runs the full height of the list.
    cScroller1 = new cScroller(this);
    cScroller1->SetBounds(280, 19, 21, 303);
    cScroller1->SetLocks(false, true, true, true);
    cScroller1->WidgetHeight = 40;
    cScroller1->TabIndex(1);

    CNVCloseWindow = new canvasbutton(this);
    CNVCloseWindow->SetBounds(4, 4, 16, 16);
    CNVCloseWindow->DesignEnablePress(true);
    CNVCloseWindow->TabIndex(2);

    // The handlers capture this, so they must not outlive the window. Their results go back to the
    // list unchanged.
    LSTCurves->CellBackgroundPaint = [this](fw::Graphics& g, Integer row, Integer column) {
        return LSTCurves_CellBackgroundPaint(g, row, column);
    };
    LSTCurves->CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer, Integer) {
        return LSTCurves_CellTextPaint(g, row, column);
    };
    // The list has no scroll bar, so mouse-wheel movement over it is passed to the scroller.
    LSTCurves->MouseWheel = [this](Integer, Integer, Integer, Integer deltaY) {
        return cScroller1->DoMouseWheel(deltaY);
    };
    // The button's pictures are loaded when the button opens, not in the constructor.
    CNVCloseWindow->Open = [this] {
        CNVCloseWindow->PressedPicture(Resources::GetTiffPicture("closebutton.tiff"));
        CNVCloseWindow->StandbyPicture(Resources::GetPNGPicture("close.png"));
    };
    CNVCloseWindow->Action = [this] { Close(); };
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("EditSelectAll", [this] { return LSTCurves->EditSelectAll_Action(); });
}

void WNDLegend::Event_Open() {
    // The base handler runs first, then the flag is set, then a stored frame replaces the 300 x
    // 342 default from the constructor.
    WNDOSXFloatingWindow::Event_Open();
    MGlobals::LegendWindowVisible = true;
    const Integer left = Preferences::IntegerValue("Legend_Left", kNothingStored);
    const Integer top = Preferences::IntegerValue("Legend_Top", kNothingStored);
    const Integer width = Preferences::IntegerValue("Legend_Width", kNothingStored);
    const Integer height = Preferences::IntegerValue("Legend_Height", kNothingStored);
    if (left != kNothingStored) {
        Left(left);
        Top(top);
        Width(width);
        Height(height);
    }
}

void WNDLegend::Event_Close() {
    // The frame is stored before the base close handler runs.
    MGlobals::LegendWindowVisible = false;
    Preferences::SetIntegerValue("Legend_Left", Left());
    Preferences::SetIntegerValue("Legend_Top", Top());
    Preferences::SetIntegerValue("Legend_Width", Width());
    Preferences::SetIntegerValue("Legend_Height", Height());
    WNDOSXFloatingWindow::Event_Close();
}

void WNDLegend::Event_Resizing() {
    // The scroller is resized both during a live resize and after it, so its thumb follows the
    // list's height.
    cScroller1->ResizeWidget();
    WNDOSXFloatingWindow::Event_Resizing();
}

void WNDLegend::Event_Resized() {
    cScroller1->ResizeWidget();
    WNDOSXFloatingWindow::Event_Resized();
}

void WNDLegend::AddCurves(chart::cRedarEda* graph) {
    // A null chart empties the list and rebinds the scroller to zero rows, without showing the
    // panel.
    if (!graph) {
        LSTCurves->DeleteAllRows();
        cScroller1->BindListbox(LSTCurves);
        return;
    }
    Show();
    // Curves are read from index 1 up to Ubound, so element 0 is never listed.
    const Integer count = graph->Curve.Ubound();
    LSTCurves->DeleteAllRows();
    for (Integer i = 1; i <= count; ++i) {
        const fw::Ref<chart::cCurve> curve = graph->Curve(i);
        // Null and hidden curves are skipped, so list rows don't line up with curve indices. That
        // is why each row carries its own colour in the tag.
        if (!curve || !curve->Visible) continue;
        String name = curve->Text;
        // Only the first " - " is split. For example, "shoes - page 3 - b" becomes "shoes", a
        // "\r", then "page 3 - b".
        const size_t at = name.str().find(" - ");
        if (at != std::string::npos)
            name = String(name.str().substr(0, at) + "\r" + name.str().substr(at + 3));
        LSTCurves->AddRow(name);
        // ListCount() - 1 is the row just added; its first-cell tag carries the curve's colour for
        // the background painter.
        LSTCurves->CellTag(LSTCurves->ListCount() - 1, 0, fw::Variant(curve->goForeColor));
    }
    // The scroller is rebound after all rows exist, so it sees the final count.
    cScroller1->BindListbox(LSTCurves);
    LSTCurves->Refresh(true);
}

// The panel list has painted the dark row already. Every path answers
// handled: the list would otherwise paint its own white background over it.
Boolean WNDLegend::LSTCurves_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    const Integer count = LSTCurves->ListCount();
    // With an empty list, only row 0 draws the message. It is drawn in black one pixel lower, then
    // in white italic on top, which gives a shadow.
    if (count == 0) {
        if (row != 0) return true;
        g.ForeColor(fw::RGB(0, 0, 0));
        g.Italic(false);
        g.DrawString(kNoResultsFound(), 8, g.TextAscent() + 6);
        g.ForeColor(fw::RGB(255, 255, 255));
        g.Italic(true);
        g.DrawString(kNoResultsFound(), 8, g.TextAscent() + 5);
        g.Italic(false);
        return true;
    }
    // Filler rows past the count and columns other than 0 paint nothing, but still answer handled.
    if (row >= count || column != 0) return true;
    // With row height 32 the circle is 22 pixels wide at (3, 5), ending at y 27 inside the row. It
    // gets a white 2-pixel outline, then the pen is reset to 1.
    const Integer side = LSTCurves->DefaultRowHeight() - 10;
    g.ForeColor(LSTCurves->CellTag(row, 0).ColorValue());
    g.FillOval(3, 5, side, side);
    g.ForeColor(fw::RGB(255, 255, 255));
    g.PenWidth(2);
    g.PenHeight(2);
    g.DrawOval(3, 5, side, side);
    g.PenWidth(1);
    g.PenHeight(1);
    return true;
}

Boolean WNDLegend::LSTCurves_CellTextPaint(fw::Graphics& g, Integer row, Integer column) {
    // For other columns, false lets the list draw the cell itself.
    if (column != 0) return false;
    const String text = LSTCurves->Cell(row, 0);
    // The first line ends at the first "\r". The second line is the text after it, up to any
    // further "\r".
    const size_t at = text.str().find('\r');
    const String first = at == std::string::npos ? text : String(text.str().substr(0, at));
    String second;
    if (at != std::string::npos) {
        const std::string rest = text.str().substr(at + 1);
        second = String(rest.substr(0, rest.find('\r')));
    }
    // Text starts at x 25, past the swatch. For example, a 280-pixel column leaves 240 pixels for
    // truncated text; at 40 pixels or less nothing is drawn.
    const Integer width = LSTCurves->Column(0)->WidthActual() - 40;
    g.ForeColor(fw::RGB(255, 255, 255));
    g.TextFont("System");
    g.Bold(true);
    if (width > 0) g.DrawString(first, 25, g.TextAscent() + 1, width, true);
    g.TextFont("smallSystem");
    g.Bold(false);
    // TextAscent and TextHeight are read after switching to smallSystem, so the second line is
    // placed with the small font's metrics.
    if (width > 0) g.DrawString(second, 25, g.TextAscent() + g.TextHeight() + 3, width, true);
    return true;
}
