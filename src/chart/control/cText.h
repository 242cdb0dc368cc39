#pragma once
// cText: one line of text in the chart (the title, an axis's label). It
// measures itself in the graphics it is set or drawn with; a text at an
// angle is rendered once, when set, into TextPict and drawn as that picture.
#include "chart/control/cGraphObject.h"
#include "chart/control/cStyledText.h"

namespace chart {

class cText : public cGraphObject {
public:
    String TextPlacement;
    Color TextColour;
    Boolean centreTextHorizontally = false;
    Boolean centreTextVertically = false;
    Boolean TextUnderLine = false;
    fw::Ref<fw::Picture> TextPict;
    Integer TextAngle = 0;
    Boolean TextBold = false;
    // Styled runs that RenderStyledText draws into TextPict; nil for a legend.
    fw::Ref<cStyledText> StyledText;

    // Event TextDraw, raised after the text is drawn.
    std::function<void(fw::Graphics* g)> TextDraw;

    void Event_Draw(fw::Graphics* g) override;
    virtual void Constructor();
    using cGraphObject::Constructor;
    // Sets Text and measures it in g (rendering it turned when TextAngle is not
    // 0); g's settings are put back. Nothing at all without g.
    virtual void ChangeText(const String& text, fw::Graphics* g);
    virtual void RefreshText(fw::Graphics* g);
    // Renders StyledText into TextPict and takes the picture's size.
    virtual void RenderStyledText();
    void Destructor() override;

protected:
    virtual void Event_TextDraw(fw::Graphics* g);
};

} // namespace chart
