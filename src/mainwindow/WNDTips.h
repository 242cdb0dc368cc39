#pragma once
// WNDTips: the tip balloon with its layout (283 x 82, floating, visible from
// its creation). Instance() answers the one implicit balloon; further
// balloons are made with fw::Window::New<WNDTips>().
#include "mainwindow/TipsWindow.h"

class WNDTips : public TipsWindow {
public:
    WNDTips();
    // The open implicit balloon, or a new one (shown at once).
    static WNDTips* Instance();
};
