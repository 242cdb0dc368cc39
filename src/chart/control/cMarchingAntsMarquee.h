#pragma once
// cMarchingAntsMarquee: the rubber band of a zoom. It draws nothing itself:
// it asks goDraw's outline pass for a dashed one-pixel outline.
#include "chart/control/cGraphObject.h"

namespace chart {

class cMarchingAntsMarquee : public cGraphObject {
public:
    void Event_Draw(fw::Graphics* g) override;
};

} // namespace chart
