#pragma once
// cAxis: one axis of a chart: a value range and its scale, major ticks and
// their texts, a hair line, colours, and a caption (its label, a cText whose
// font, size and colour the tick labels share). Placements "left", "right",
// "below" and "above" (ignoring case) put the label, ticks and tick labels
// on that side.
#include "chart/control/cGraphObject.h"
#include "framework/core/Array.h"

namespace chart {

class cText;

class cAxis : public cGraphObject {
public:
    Integer NumberMajorTicks = 0;
    Integer NumberMinorTicks = 0;
    Integer Angle = 0;
    Color AxisColour;
    String AXISTextPlacement;
    fw::Ref<cText> AXISLabelText;
    Boolean vertical = false;
    Boolean AutoSizeMax = false;
    fw::Ref<fw::Picture> AXISPict;
    String MajorTickFormatSpec;
    Boolean ShowHairLine = false;
    Double HairLineValue = 0;
    Boolean ShowTicks = false;
    Double MaxValue = 0;
    Double MinValue = 0;
    Boolean AutoSizeMin = false;
    String MajorTickDateFormatSpec;
    // Counted from element 0: element k labels tick k from the left end.
    fw::Array<String> MajorTickStrings;
    Double PixelsPerUnit = 0;
    Boolean HideAxisLine = false;
    Color GridColour;

    void Destructor() override;
    ~cAxis() override;
    // Paints hair line, label, ticks with their labels and grid lines, and the
    // axis line.
    void Event_Draw(fw::Graphics* g) override;
    using cGraphObject::Constructor;
    // Full set-up. A nil graph fails (NilObjectException) when the label's
    // text is measured, after the label was made and placed.
    virtual void Constructor(const fw::Ref<cRedarEda>& graph, Boolean vertical, const String& name,
                             const String& placement, Integer left, Integer top, Integer width,
                             Integer height, Integer majorTicks, Integer minorTicks, Color axisColour,
                             Color labelColour, const fw::Ref<fw::Picture>& picture);
    // Centres the label along the axis's extent.
    virtual void CentreAxisText();
    // Set-up with defaults: "Untitled", 2 major ticks, placement "left".
    virtual void Constructor(const fw::Ref<cRedarEda>& graph);

private:
    void PlaceLabel();
    String ValueText(Double v, bool abbreviated) const;
    void DrawTicks(fw::Graphics* g, cRedarEda& chart);
};

} // namespace chart
