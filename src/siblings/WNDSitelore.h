#pragma once
// WNDSitelore: the floating "Sitelore" window. The user picks a group of the
// domain product (the library of all domains, a group or a smart group),
// selects domains and adds them as web sites. Without the product it shows a
// page that describes it and offers its download page. A new reader of the
// product's file is made each time the window opens and dropped when it
// closes; the window's frame is kept in the preferences.
#include "SiteloreDB.h"
#include "framework/gui/Window.h"

#include <memory>

class AquaButton;
class MegaListbox;
class Splitter;
class TigerButton;
class cSiteloreLibraryList;
namespace fw {
class Canvas;
class Graphics;
class Picture;
class PagePanel;
class StaticText;
} // namespace fw

class WNDSitelore : public fw::Window {
public:
    WNDSitelore();
    ~WNDSitelore() override;

    // The one window, made and opened when there is none.
    static WNDSitelore* Instance();
    // The open window, nullptr when none (never builds one).
    static WNDSitelore* Peek();

    static constexpr fw::Integer kWidth = 510;
    static constexpr fw::Integer kHeight = 235;

    fw::PagePanel* PagePanel1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    cSiteloreLibraryList* LSTGroups = nullptr;
    Splitter* Splitter1 = nullptr;
    MegaListbox* LSTDomains = nullptr;
    AquaButton* ABAddSites = nullptr;
    fw::StaticText* StaticText5 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    TigerButton* TigerButton1 = nullptr;

    // The reader of the domain product's file; nil on the not-installed page.
    const std::shared_ptr<SiteloreDB>& Database() const { return DBSitelore; }

    void LSTGroups_GroupSelected(const fw::String& sql);
    void LSTDomains_Change();
    fw::Boolean LSTDomains_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                         fw::Integer y);
    void ABAddSites_Action();
    void TigerButton1_Action();

protected:
    void Event_Open() override;
    void Event_Close() override;
    void ShowNotInstalledMessage();

private:
    std::shared_ptr<SiteloreDB> DBSitelore;
    fw::Ref<fw::Picture> WebSitePic;
};
