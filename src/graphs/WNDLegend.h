#pragma once
// WNDLegend: the one floating "Legend" panel. It lists the visible curves of
// one chart, each as a colour swatch with the keyword on the first line and
// the found page on the second, remembers its frame in the preferences and
// keeps MGlobals::LegendWindowVisible true while it is open. Names are drawn
// as plain text.
#include "platform/windows/WNDOSXFloatingWindow.h"

class FWListbox;
class cScroller;
class canvasbutton;
namespace chart {
class cRedarEda;
}

class WNDLegend : public WNDOSXFloatingWindow {
public:
    WNDLegend();

    // The live legend, or a new one (which opens and shows itself).
    static WNDLegend* Instance();
    // The live legend; nullptr when it is closed (never builds one).
    static WNDLegend* Peek();

    static fw::String kNoResultsFound();

    // Lists the chart's visible curves and shows the panel; nil empties the
    // list (the panel is not shown by that).
    void AddCurves(chart::cRedarEda* graph);

    FWListbox* LSTCurves = nullptr;
    cScroller* cScroller1 = nullptr;
    canvasbutton* CNVCloseWindow = nullptr;

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Resizing() override;
    void Event_Resized() override;

private:
    fw::Boolean LSTCurves_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column);
    fw::Boolean LSTCurves_CellTextPaint(fw::Graphics& g, Integer row, Integer column);
};
