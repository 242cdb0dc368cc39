#pragma once
// cLegend: a chart text listing the chart's visible curves, one row each: a
// small copy of the curve's last node (or a square in the curve's colour)
// and the curve's name, drawn as plain text. It sizes itself to its rows at
// every drawing, after offering the drawing to the chart's owner.
#include "chart/control/cText.h"

namespace chart {

class cLegend : public cText {
public:
    Boolean ShowNode = false;

    // Event Open, raised once by a successful Constructor.
    std::function<void()> Open;

    using cText::Constructor;
    virtual void Constructor(const fw::Ref<cRedarEda>& graph);

protected:
    void Event_TextDraw(fw::Graphics* g) override;
};

} // namespace chart
