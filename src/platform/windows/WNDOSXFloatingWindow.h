#pragma once
// WNDOSXFloatingWindow: the dark translucent floating panel. It draws its whole
// look itself (a black rounded body about 85 % opaque, a two-tone title strip
// with the title in white), restyles its labels and text fields for the dark
// background when it opens, moves when dragged by its background (never
// above the main screen's available top) and fades out over 0.3 s when it
// closes, unless the application is quitting.
#include "platform/windows/OSXWindow.h"

#include "framework/core/Ref.h"

namespace fw {
class Picture;
}
namespace pluginkit {
class CGImageMBS;
}

class WNDOSXFloatingWindow : public OSXWindow {
public:
    WNDOSXFloatingWindow();
    ~WNDOSXFloatingWindow() override;

    // Rebuilds the background when its size changed (or always, when forced),
    // redraws the whole window and refreshes its shadow.
    virtual void DoRefresh(Boolean force);
    // The File menu's close item: closes the panel; handled.
    virtual Boolean _FileClose_Action();

    // The cached background (nil before the first build).
    fw::Ref<fw::Picture> BackgroundPicture() const { return p; }

protected:
    void Event_Open() override;
    void Event_MouseDrag(Integer x, Integer y) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_Paint(fw::Graphics& g) override;
    Boolean Event_CancelClose(Boolean appQuitting) override;

    Integer DownY = 0;
    Integer DownX = 0;
    Integer headerHeight = 0;

private:
    void redrawBackground(Boolean force);
    fw::Ref<pluginkit::CGImageMBS> pic;
    fw::Ref<fw::Picture> p;
};
