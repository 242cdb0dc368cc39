#pragma once
// OSXWindow: a window with native attributes the framework does not offer:
// an alternate title, the parent of a sheet or drawer, drawers on a chosen
// edge, frozen screen updates, shadow and shape refreshes, alpha and five
// attribute flags. Every native call's status lands in LastErrorCode; the
// flag properties answer the value last assigned, never the window's state.
#include "framework/gui/Window.h"

class OSXWindow : public fw::Window {
public:
    using Integer = fw::Integer;
    using Boolean = fw::Boolean;

    // Drawer edges.
    static Integer FacingDefault, FacingTop, FacingLeft, FacingBottom, FacingRight;

    Integer LastErrorCode = 0;

    fw::Single Transparency() const { return mTransparency; }
    void Transparency(fw::Single alpha);
    Boolean HideTitleBar() const { return mHideTitleBar; }
    void HideTitleBar(Boolean v);
    Boolean IsMetalWindow() const { return mIsMetalWindow; }
    void IsMetalWindow(Boolean v);
    Boolean IsUnified() const { return mIsUnified; }
    void IsUnified(Boolean v);
    Boolean HasShadow() const { return mHasShadow; }
    void HasShadow(Boolean v);
    Boolean IncludeInWindowMenu() const { return mIncludeInWindowMenu; }
    void IncludeInWindowMenu(Boolean v);

    virtual void AlternateTitle(const fw::String& title);
    // The window this sheet or drawer belongs to; nullptr otherwise.
    virtual fw::Window* GetWindowParent();
    // Opens `drawer` on `edge` (raises NilObjectException for no drawer).
    virtual void ShowDrawer(fw::Window* drawer, Integer edge);
    virtual void DisableScreenUpdates();
    virtual void EnableScreenUpdates();
    virtual void InvalidateShadow();
    virtual void ReshapeCustomWindow();

private:
    void ChangeAttribute(fw::UInt32 bit, Boolean set);
    fw::Single mTransparency = 0.0f;
    Boolean mHideTitleBar = false, mIsMetalWindow = false, mIsUnified = false, mHasShadow = false,
            mIncludeInWindowMenu = false;
};
