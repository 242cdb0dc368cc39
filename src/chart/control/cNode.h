#pragma once
// cNode: one data point of a series. Left and Top are the pixel of the point
// (the centre of its marker; a column's top-left corner); its box is Width x
// Height centred there. It draws its picture, else its polygon, else a
// "circle" or "square" (names compared ignoring case).
#include "chart/control/cGraphObject.h"
#include "framework/core/Date.h"

namespace chart {

class goPolygon;

class cNode : public cGraphObject {
public:
    Double XValue = 0;
    Double YValue = 0;
    Double ZValue = 0;
    Double XErrorLowerLimit = 0;
    Double YErrorUpperLimit = 0;
    Double ZError = 0;
    String Shape;
    fw::Ref<goPolygon> thePolygon;
    Boolean Transparent = false;
    Double XErrorUpperLimit = 0;
    Double YErrorLowerLimit = 0;
    fw::Ref<fw::Picture> NodePict;
    Boolean ShowErrorBars = false;
    Double piePercentage = 0;
    Integer ErrorBarCapWidth = 0;
    Boolean Highlight = false;
    fw::Ref<fw::Date> DateX;

    Boolean IsWithIn(Integer x, Integer y) override;
    // Moves the polygon (centred one pixel up and left of x, y) and the point.
    void Move(Integer x, Integer y) override;
    void Event_Draw(fw::Graphics* g) override;
    using cGraphObject::Constructor;
    virtual void Constructor(const String& text, Double x, Double y, Integer width, Integer height,
                             const String& shape, const fw::Ref<goPolygon>& polygon, Color colour,
                             const fw::Ref<fw::Picture>& picture, Boolean transparent);
    // A copy with its own polygon; nil after a failure (reported).
    virtual fw::Ref<cNode> Clone();
    // Add `degrees` (or 90) to VerticalAngle, then turn the polygon or the
    // picture by the whole accumulated angle.
    virtual void Rotate(Integer degrees);
    virtual void Rotate();
    virtual void Constructor(Double x, Double y);
    // Blanks the node: no text, values, shape, polygon or picture, size 0.
    virtual void Close();
    void Destructor() override;

protected:
    virtual void RotateNode();
};

} // namespace chart
