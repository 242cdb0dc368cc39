#pragma once
// WNDReportOptions: the "Report Appearance" sheet for the template the
// reports window shows: the colours of section titles and result tables, and
// the cover page's title, recipient and logo. It reads the template's
// Properties when shown (absent keys, and values of another kind, take their
// defaults); OK writes all eleven keys into that very template and renders
// the preview again; Cancel writes nothing.
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"

class ReportTemplate;
class SelectColorBevel;
class SpellCheckEditField;
class cAppIcon;
namespace fw {
class Canvas;
class Graphics;
class PushButton;
class Separator;
class StaticText;
} // namespace fw

class WNDReportOptions : public fw::Window {
public:
    WNDReportOptions();
    static WNDReportOptions* Instance();

    // Loads the template and shows the sheet on `parent`; returns once closed.
    static void ShowMe(fw::Window* parent, const fw::Ref<ReportTemplate>& reportTemplate);

    // The cover page's title when the template has none.
    static const char* const kTitleDefault;

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    SelectColorBevel* CLBHeaderText = nullptr;
    fw::Separator* Separator1 = nullptr;
    SelectColorBevel* CLBTableHeader = nullptr;
    SelectColorBevel* CLBTableHeaderText = nullptr;
    SelectColorBevel* CLBLeftBufferColor = nullptr;
    SelectColorBevel* CLBSubHeaderText = nullptr;
    SelectColorBevel* CLBRowColor = nullptr;
    SelectColorBevel* CLBRowColorEven = nullptr;
    SelectColorBevel* CLBRowTextColor = nullptr;
    SpellCheckEditField* txtReportTitle = nullptr;
    fw::Canvas* CVLogo = nullptr;
    fw::PushButton* PBSelectLogo = nullptr;
    fw::StaticText* StaticText13 = nullptr;
    SpellCheckEditField* txtReportDescription = nullptr;
    fw::PushButton* PBCompanyDetails = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::PushButton* PushButton1 = nullptr;

    fw::Ref<fw::Picture> Logo() const { return MyLogo; }
    fw::FolderItem ChosenLogoFile() const { return LogoFile; }

protected:
    void Load(const fw::Ref<ReportTemplate>& reportTemplate);
    void PushButton1_Action();
    void PushButton2_Action();
    void PBSelectLogo_Action();
    void CVLogo_Paint(fw::Graphics& g);
    void PBCompanyDetails_Action();

    fw::Ref<fw::Picture> MyLogo;
    fw::FolderItem LogoFile;

private:
    // The colour wells in the order of the keys.
    SelectColorBevel* Well(size_t index) const;
    fw::Ref<ReportTemplate> MyReportTemplate;
};
