/*
 * Sets the tip balloon's fixed window settings, keeps it from ever taking the focus, and serves
 * one implicit instance through a function-local static.
 */
#include "mainwindow/WNDTips.h"

#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/WindowNoActivate.h"

WNDTips::WNDTips() {
    Title("Untitled");
    Frame(Floating);
    Width(283);
    Height(82);
    MinWidth(64);
    MinHeight(64);
    MaxWidth(32000);
    MaxHeight(32000);
    Resizeable(false);
    MaximizeButton(false);
    CloseButton(true);
    MinimizeButton(true);
    LiveResize(true);
    // A balloon never takes the focus from the window it explains.
    fw::NeverTakeFocus(this);
}

WNDTips* WNDTips::Instance() {
    static fw::ImplicitInstance<WNDTips> instance;
    return instance.Get();
}
