#pragma once
// cGraphObject: the root of everything the chart draws: a rectangle in the
// chart's pixel space (y down), a colour, visibility, drag permissions, an
// optional background and outline, a text with its font, and the chart that
// owns the object. Objects are made with fw::New and then set up with one of
// their Constructor methods, which run through the method table.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <functional>

namespace fw {
class Graphics;
class Picture;
} // namespace fw

namespace chart {

using fw::Boolean;
using fw::Color;
using fw::Double;
using fw::Integer;
using fw::String;

class cRedarEda;

class cGraphObject {
public:
    cGraphObject() = default;
    virtual ~cGraphObject() = default;
    cGraphObject(const cGraphObject&) = delete;
    cGraphObject& operator=(const cGraphObject&) = delete;

    Integer Top = 0;
    Integer Left = 0;
    Integer Width = 0;
    Integer Height = 0;
    Boolean DrawOutline = false;
    Color DrawOutlineColour;
    Color goForeColor;
    String Text;
    String OutLinePatternString;
    Boolean IsDraggable = false;
    Boolean Visible = false;
    Boolean DebugMode = false;
    Boolean CanDragVertical = false;
    Boolean CanDragHorizontal = false;
    Boolean IsResizeable = false;
    Boolean HasBackgroundColor = false;
    Boolean HasGradient = false;
    fw::Ref<fw::Picture> BackGroundPicture;
    Boolean ScaleBackGroundPicture = false;
    Integer VerticalAngle = 0;
    // The owning chart; nil when there is none or the chart has gone.
    fw::WeakRef<cRedarEda> BaseGP;
    Integer TextSize = 0;
    String TextFont;
    Integer SteepnessFactor = 0;
    Color GradientEndColor;
    Integer GradientHeightAddition = 0;

    // Event Draw: the owner's handler; subclasses override Event_Draw.
    std::function<void(fw::Graphics* g)> Draw;

    virtual Boolean IsWithIn(Integer x, Integer y);
    virtual void Move(Integer x, Integer y);
    // The common drawing entry: background, Draw, outline; restores g's colour,
    // font, size and underline. Failures go to the debug log, never further.
    virtual void goDraw(fw::Graphics* g);
    virtual void Constructor(Integer left, Integer top, Integer width, Integer height);
    virtual void resized(Integer width, Integer height);
    virtual void Position(Integer left, Integer top, Integer width, Integer height);
    virtual void goInit();
    // p turned a quarter turn counter-clockwise; nil when it cannot be made.
    virtual fw::Ref<fw::Picture> RotatePicture(const fw::Ref<fw::Picture>& p);
    virtual void Destructor();
    // Whole rows of g from row 0 blended from goForeColor to GradientEndColor.
    virtual void DrawBackGroundGradient(fw::Graphics* g, const String& direction, Integer step);

    virtual void Event_Draw(fw::Graphics* g);
};

} // namespace chart
