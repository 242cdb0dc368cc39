/*
 * Implements one chart data point: hit testing, moving, drawing, building, copying, rotating and
 * blanking. The point lives in Left and Top with its marker box centred there, except that shape
 * "bar" hit-tests its box from that corner. A polygon, when set, takes over hit testing and
 * drawing and is moved and rotated along with the point. Both constructors and Close start from
 * goInit and reset the error-bar and pie fields. Framework exceptions are reported in a message
 * box and not rethrown.
 */
#include "chart/control/cNode.h"

#include "chart/geometry/PixelMath.h"
#include "chart/geometry/RotateModules.h"
#include "chart/geometry/goPolygon.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace chart {

using fw::ToInteger;

namespace {

// Top-left corner of the node's box.
Integer BoxLeft(const cNode& n) {
    // Halving in doubles keeps an odd size's half pixel until the single conversion to Integer.
    return ToInteger(n.Left - n.Width / 2.0);
}
Integer BoxTop(const cNode& n) {
    return ToInteger(n.Top - n.Height / 2.0);
}

} // namespace

Boolean cNode::IsWithIn(Integer x, Integer y) {
    try {
        // A polygon replaces the box test entirely.
        if (thePolygon) return thePolygon->IsWithin(x, y);
        // Length first: the case-blind comparison is the costly part of a hover.
        if (Shape.size() == 3 && Shape == "bar")
            return Left <= x && x <= static_cast<fw::Int64>(Left) + Width && Top <= y &&
                   y <= static_cast<fw::Int64>(Top) + Height;
        // Inclusive centred box: Left 10 and Width 4 accept x from 8 to 12.
        return Left - Width / 2.0 <= x && x <= Left + Width / 2.0 && Top - Height / 2.0 <= y &&
               y <= Top + Height / 2.0;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
        // A failed test counts as outside.
        return false;
    }
}

void cNode::Move(Integer x, Integer y) {
    try {
        if (thePolygon) {
            // The size is read from the polygon's current edges, in doubles so the subtraction
            // cannot overflow Integer.
            const Double w = static_cast<Double>(thePolygon->RightEdge()) - thePolygon->LeftEdge();
            const Double h = static_cast<Double>(thePolygon->BottomEdge()) - thePolygon->TopEdge();
            // For x 100 and a polygon 10 wide, MoveTo gets 99 - 5 = 94 as its left.
            thePolygon->MoveTo(ToInteger((static_cast<Double>(x) - 1) - w / 2),
                               ToInteger((static_cast<Double>(y) - 1) - h / 2));
        }
        // The point itself moves whether or not there is a polygon.
        Left = x;
        Top = y;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
    }
}

void cNode::Event_Draw(fw::Graphics* g) {
    if (g == nullptr) return;
    try {
        g->ForeColor(goForeColor);
        // The same box corner serves the picture and both shapes.
        const Integer bx = BoxLeft(*this), by = BoxTop(*this);
        if (NodePict) {
            // The picture's transparency follows Transparent on every draw, overriding the 1 the
            // Constructor set.
            NodePict->Transparent(Transparent ? 1 : 0);
            g->DrawPicture(NodePict, bx, by);
        } else if (Transparent) {
            if (thePolygon)
                g->DrawPolygon(thePolygon->Points.Items());
            else if (Shape == "circle")
                g->DrawOval(bx, by, Width, Height);
            else if (Shape == "square")
                g->DrawRect(bx, by, Width, Height);
        } else {
            if (thePolygon)
                g->FillPolygon(thePolygon->Points.Items());
            else if (Shape == "circle")
                g->FillOval(bx, by, Width, Height);
            else if (Shape == "square")
                g->FillRect(bx, by, Width, Height);
        }
        // The highlight is always an oval around the box, even for squares and polygons.
        if (Highlight) {
            g->ForeColor(DrawOutlineColour);
            g->DrawOval(bx, by, Width, Height);
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in cNode draw");
    }
}

void cNode::Constructor(const String& text, Double x, Double y, Integer width, Integer height,
                        const String& shape, const fw::Ref<goPolygon>& polygon, Color colour,
                        const fw::Ref<fw::Picture>& picture, Boolean transparent) {
    try {
        goInit();
        Text = text;
        XValue = x;
        YValue = y;
        ErrorBarCapWidth = -1;
        Shape = shape;
        goForeColor = colour;
        NodePict = picture;
        Width = width;
        Height = height;
        Highlight = false;
        Transparent = transparent;
        // A picture's own size replaces the requested width and height.
        if (picture) {
            Width = picture->Width();
            Height = picture->Height();
            picture->Transparent(1);
        }
        thePolygon = polygon;
        // The polygon is resized to the requested size, and the node then takes its size from the
        // polygon's edges, overriding a picture's size.
        if (polygon) {
            polygon->Resize(width, height);
            Height = WrapSub(polygon->BottomEdge(), polygon->TopEdge());
            Width = WrapSub(polygon->RightEdge(), polygon->LeftEdge());
        }
        ShowErrorBars = false;
        XErrorLowerLimit = XErrorUpperLimit = YErrorLowerLimit = YErrorUpperLimit = 0;
        piePercentage = 0;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in cNode constructor");
    }
}

void cNode::Constructor(Double x, Double y) {
    try {
        goInit();
        Text = "";
        XValue = x;
        YValue = y;
        ErrorBarCapWidth = -1;
        // The short form builds a 2 x 2 black filled circle with no text, picture or polygon.
        Shape = "Circle";
        goForeColor = fw::RGB(0, 0, 0);
        NodePict = nullptr;
        Width = 2;
        Height = 2;
        Highlight = false;
        Transparent = false;
        thePolygon = nullptr;
        ShowErrorBars = false;
        XErrorLowerLimit = XErrorUpperLimit = YErrorLowerLimit = YErrorUpperLimit = 0;
        piePercentage = 0;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in cNode constructor");
    }
}

fw::Ref<cNode> cNode::Clone() {
    try {
        auto c = fw::New<cNode>();
        c->Constructor(Text, XValue, YValue, Width, Height, Shape, thePolygon, goForeColor, NodePict,
                       Transparent);
        // Fields the Constructor does not take are copied one by one; a field added to cNode or
        // cGraphObject must be added here or copies lose it.
        c->IsDraggable = IsDraggable;
        c->goForeColor = goForeColor;
        c->HasBackgroundColor = HasBackgroundColor;
        c->HasGradient = HasGradient;
        c->DrawOutline = DrawOutline;
        c->DrawOutlineColour = DrawOutlineColour;
        c->OutLinePatternString = OutLinePatternString;
        c->Visible = Visible;
        c->DebugMode = DebugMode;
        c->CanDragVertical = CanDragVertical;
        c->CanDragHorizontal = CanDragHorizontal;
        c->IsResizeable = IsResizeable;
        c->ScaleBackGroundPicture = ScaleBackGroundPicture;
        c->BackGroundPicture = BackGroundPicture;
        c->VerticalAngle = VerticalAngle;
        c->TextFont = TextFont;
        c->TextSize = TextSize;
        c->SteepnessFactor = SteepnessFactor;
        c->Left = Left;
        c->Top = Top;
        c->Height = Height;
        c->Width = Width;
        c->Transparent = Transparent;
        c->DateX = DateX;
        c->ErrorBarCapWidth = ErrorBarCapWidth;
        c->Highlight = Highlight;
        c->piePercentage = piePercentage;
        c->ShowErrorBars = ShowErrorBars;
        c->ZValue = ZValue;
        c->XErrorLowerLimit = XErrorLowerLimit;
        c->YErrorLowerLimit = YErrorLowerLimit;
        c->XErrorUpperLimit = XErrorUpperLimit;
        c->YErrorUpperLimit = YErrorUpperLimit;
        // Until here the copy shares the original's polygon; its own clone keeps moves and
        // rotations of one from shifting the other.
        if (thePolygon) c->thePolygon = thePolygon->ClonePoly();
        return c;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
        // Callers get nil on failure and must check for it.
        return nullptr;
    }
}

void cNode::Rotate(Integer degrees) {
    // The angle accumulates across calls: two Rotate() calls leave VerticalAngle at 180.
    VerticalAngle = WrapAdd(VerticalAngle, degrees);
    RotateNode();
}

void cNode::Rotate() {
    Rotate(90);
}

void cNode::RotateNode() {
    // Once only: 720 becomes 360; negative angles stay.
    if (VerticalAngle >= 360) VerticalAngle -= 360;
    // A polygon turns in place about its centre; a picture is replaced by a rotated one.
    if (thePolygon)
        thePolygon->RotateAroundCentre(VerticalAngle);
    else if (NodePict)
        NodePict = RotateModules::RotatePicture(NodePict, VerticalAngle);
}

// Leaves an empty shape, no picture, no polygon and Transparent set, so Event_Draw has nothing to
// draw.
void cNode::Close() {
    try {
        goInit();
        BackGroundPicture = nullptr;
        Text = "";
        XValue = 0;
        YValue = 0;
        ErrorBarCapWidth = -1;
        Shape = "";
        NodePict = nullptr;
        Width = 0;
        Height = 0;
        Highlight = false;
        Transparent = true;
        thePolygon = nullptr;
        ShowErrorBars = false;
        XErrorLowerLimit = XErrorUpperLimit = YErrorLowerLimit = YErrorUpperLimit = 0;
        piePercentage = 0;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in cNode destructor");
    }
}

void cNode::Destructor() {
    // The polygon is released before the base class tears down the rest.
    thePolygon = nullptr;
    cGraphObject::Destructor();
}

} // namespace chart
