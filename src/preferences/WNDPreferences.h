#pragma once
// WNDPreferences: the settings window. Four pages chosen from its toolbar
// (General, Connections, Colors, Company Details) edit the preferences store
// and the graph palette. Every control is copied into the store when a
// choice is made, when the time-out field is left and when the window closes.
#include "app/WindowMenuWindow.h"

class AquaButton;
class MegaListbox;
class SpellCheckEditField;

namespace fw {
class CheckBox;
class Graphics;
class PagePanel;
class PopupMenu;
class PushButton;
class StaticText;
class TextArea;
class TextField;
class ToolItem;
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
    fw::ToolItem* TbIcal = nullptr;
    fw::ToolItem* TbIcal1 = nullptr;
    fw::ToolItem* TBlColors = nullptr;
    fw::ToolItem* TBLCompanyDetails = nullptr;

    // General
    fw::CheckBox* chkWWWUrls = nullptr;
    fw::CheckBox* chkExactMatches = nullptr;
    fw::PopupMenu* popMaxResults = nullptr;
    fw::TextField* txtStoreResults = nullptr;
    fw::CheckBox* chkOneResult = nullptr;
    fw::CheckBox* chkCheckUpdate = nullptr;
    // Connections
    fw::PopupMenu* popMaxConnections = nullptr;
    fw::TextField* txtDelay = nullptr;
    fw::TextField* txtTimeout = nullptr;
    // Colors
    MegaListbox* LSTColors = nullptr;
    AquaButton* ABSelectColor = nullptr;
    fw::PushButton* AddButton = nullptr;    // the add half of the add and remove buttons
    fw::PushButton* RemoveButton = nullptr; // the remove half
    // Company Details
    SpellCheckEditField* txtCompanyDetails = nullptr;

    // Shows a toolbar item's page as its click does.
    void SetSelected(fw::ToolItem* item);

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

    bool m_loading = false; // programmatic changes run no handler
};
