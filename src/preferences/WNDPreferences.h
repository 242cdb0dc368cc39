#pragma once
// WNDPreferences: the settings window. Four pages chosen from its toolbar
// (General, Connections, Colors, Company Details) edit the preferences store
// and the graph palette. Every control is copied into the store when a
// choice is made, when the time-out field is left and when the window closes.
#include "app/WindowMenuWindow.h"

class AddRemoveButtons;
class AquaButton;
class EnhancedCheckbox;
class EnhancedPopup;
class SelectableToolbarItem;
class MegaListbox;
class SpellCheckEditField;

namespace fw {
class Graphics;
class PagePanel;
class StaticText;
class TextArea;
class TextField;
} // namespace fw

class WNDPreferences : public WindowMenuWindow {
public:
    WNDPreferences();
    // The open preferences window, or a new one (opened, not yet shown).
    static WNDPreferences* Instance();

    // Content heights of the four pages.
    static constexpr fw::Integer kGeneralHeight = 332;
    static constexpr fw::Integer kConnectionsHeight = 198;
    static constexpr fw::Integer kColorsHeight = 233;
    static constexpr fw::Integer kCompanyDetailsHeight = 233;

    fw::PagePanel* PagePanel1 = nullptr;
    SelectableToolbarItem* TbIcal = nullptr;
    SelectableToolbarItem* TbIcal1 = nullptr;
    SelectableToolbarItem* TBlColors = nullptr;
    SelectableToolbarItem* TBLCompanyDetails = nullptr;

    // General
    EnhancedCheckbox* chkWWWUrls = nullptr;
    EnhancedCheckbox* chkExactMatches = nullptr;
    EnhancedPopup* popMaxResults = nullptr;
    fw::TextField* txtStoreResults = nullptr;
    EnhancedCheckbox* chkOneResult = nullptr;
    EnhancedCheckbox* chkCheckUpdate = nullptr;
    // Connections
    EnhancedPopup* popMaxConnections = nullptr;
    fw::TextField* txtDelay = nullptr;
    fw::TextField* txtTimeout = nullptr;
    // Colors
    MegaListbox* LSTColors = nullptr;
    AquaButton* ABSelectColor = nullptr;
    AddRemoveButtons* AddRemoveButtons1 = nullptr;
    // Company Details
    SpellCheckEditField* txtCompanyDetails = nullptr;

protected:
    void Event_Open() override;
    void Event_Close() override;

    void txtDelay_LostFocus();
    void popMaxConnections_UserSelected();
    void txtTimeout_LostFocus();
    void chkWWWUrls_Action();
    void chkExactMatches_Action();
    fw::Boolean LSTColors_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    void LSTColors_Change();
    void LSTColors_Open();
    void LSTColors_DoubleClick();
    void AddRemoveButtons1_Add();
    void AddRemoveButtons1_Remove();
    void AddRemoveButtons1_Open();
    void ABSelectColor_Action();
    void txtStoreResults_LostFocus();
    void popMaxResults_UserSelected();
    void chkOneResult_Action();
    void TbIcal_Action();
    void TbIcal1_Action();
    void TBlColors_Action();
    void TBLCompanyDetails_Action();
    void AddMenuHandlers();
    fw::Boolean _FileClose_Action();

private:
    void UpdatePrefs();
    // Animates the content height, the top-left corner staying in place.
    void SmoothResize(fw::Integer height);
    void BuildGeneralPage();
    void BuildConnectionsPage();
    void BuildColorsPage();
    void BuildCompanyDetailsPage();
    void BuildToolbar();
    fw::StaticText* Label(fw::Integer page, const fw::String& text, fw::Integer left, fw::Integer top,
                          fw::Integer width, fw::Integer height, bool small = false, bool multiline = false);
};
