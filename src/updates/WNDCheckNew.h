#pragma once
// WNDCheckNew: the "Software Update" window announcing a newer version, with
// its release notes; installs it, postpones it, or skips this version.
#include "framework/gui/Window.h"

namespace fw {
class PushButton;
class StaticText;
class TextArea;
} // namespace fw
class cAppIcon;

class WNDCheckNew : public fw::Window {
public:
    // The one window, built and shown on first use.
    static WNDCheckNew* Instance();
    // The open window, or nullptr.
    static WNDCheckNew* Peek();

    WNDCheckNew();

    void NewVersion(const fw::String& newVersion, const fw::String& releaseNotes, const fw::String& moreInfo,
                    const fw::String& downloadURL);

    cAppIcon* Canvas1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::StaticText* TxtINfo = nullptr;
    fw::StaticText* s1 = nullptr;
    fw::TextArea* EditField1 = nullptr;
    fw::PushButton* PBSkipThisVersion = nullptr;
    fw::PushButton* PBRemindMeLater = nullptr;
    fw::PushButton* PBGetUpdate = nullptr;

protected:
    void StaticText1_Open();
    void TxtINfo_Open();
    void PBGetUpdate_Action();
    void PBRemindMeLater_Action();
    void PBSkipThisVersion_Action();

private:
    fw::String pMoreInfo;
    fw::String pDownloadURL;
    fw::String pNewVersion;
};
