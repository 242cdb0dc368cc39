/*
 * Each draw only sets a "1100" dash pattern and turns the outline on.
 */
#include "chart/control/cMarchingAntsMarquee.h"

namespace chart {

void cMarchingAntsMarquee::Event_Draw(fw::Graphics*) {
    OutLinePatternString = "1100";
    DrawOutline = true;
}

} // namespace chart
