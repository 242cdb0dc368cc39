#pragma once
// WNDLexmint: "Brannic Lexmint Import". Lists every web address of the keyword
// product; the user picks for each the web site that takes its exported
// keywords, and Import adds to each chosen site the keywords it does not have
// yet (exact text), then refreshes the main window's site list and closes.
// Without the product it asks whether to open the product's page and closes.
#include "LexmintDB.h"
#include "app/WindowMenuWindow.h"
#include "framework/core/Array.h"

#include <memory>

class MegaListbox;
class cAppIcon;
namespace fw {
class Graphics;
class PushButton;
class StaticText;
} // namespace fw

class WNDLexmint : public WindowMenuWindow {
public:
    WNDLexmint();
    ~WNDLexmint() override;

    // The one window, made and opened when there is none.
    static WNDLexmint* Instance();
    // The open window, nullptr when none (never builds one).
    static WNDLexmint* Peek();

    MegaListbox* LSTZederevi = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText2 = nullptr;

    static constexpr const char* kNoTargetMessage =
        "No keywords have been imported into Rankvane\n\nYou must first assign websites from Rankvane in the "
        "right column to the websites in Lexmint in the left column. The keywords for the websites in "
        "Lexmint will be added to the corresponding website in Rankvane. If a keyword already exists in "
        "Rankvane, it will not be imported from Lexmint.";
    // Title and explanation are parted by carriage returns, as the
    // confirmation box expects.
    static constexpr const char* kNotInstalledQuestion =
        "You do not have Brannic Lexmint installed on your computer.\r\rBrannic Lexmint is a free "
        "application from Brannic Software that helps you discover and brainstorm profitable keywords based "
        "on your websites. Would you like to learn more and download your free copy?";

    // The reader of the keyword product's file; nil when it was not found.
    const std::shared_ptr<LexmintDB>& Database() const { return DBZederevi; }
    // The rank database's site ids in the order of the target pop-up (its
    // "none" entry not counted).
    const fw::Array<fw::Int64>& SiteIds() const { return ids; }

    void LSTZederevi_Open();
    void LSTZederevi_CellOptionChange(fw::Integer row, fw::Integer column, const fw::String& text,
                                      fw::Integer index);
    fw::String LSTZederevi_GetButtonCaption(fw::Integer row);
    fw::Boolean LSTZederevi_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                          fw::Integer y);
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void Event_Open() override;
    virtual void Layout();
    virtual void CreateControls();
    virtual void AddMenuHandlers();
    virtual fw::Boolean _FileClose_Action();

private:
    void ShowNotInstalledMessage();

    std::shared_ptr<LexmintDB> DBZederevi;
    fw::Array<fw::Int64> ids;
};
