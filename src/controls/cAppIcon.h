#pragma once
// cAppIcon: the application's icon, masked, drawn at 64 x 64 in the top-left
// corner. Its Open and Paint stop here.
#include "framework/gui/Canvas.h"

class cAppIcon : public fw::Canvas {
public:
    explicit cAppIcon(fw::ControlParent parent);
    ~cAppIcon() override;

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
};
