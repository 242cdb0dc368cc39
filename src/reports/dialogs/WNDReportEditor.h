#pragma once
// WNDReportEditor: the document window in which the user writes one text of
// a report: a section's description (plain text in one font, size and
// colour, written into the section itself) or the report's header or footer
// (styled text). Apply hands the text to the open reports window and closes
// the editor; Cancel and every other closing ask first when the text was
// changed. One editor at a time; it is not modal.
#include "app/WindowMenuWindow.h"
#include "framework/core/Ref.h"
#include "framework/threads/Timer.h"

class FilterDetails;
class SpellCheckEditField;
class TBReportEditor;
class TigerButton;
namespace fw {
class ToolItem;
}

class WNDReportEditor : public WindowMenuWindow {
public:
    WNDReportEditor();
    ~WNDReportEditor() override;
    // The open editor, or a new one.
    static WNDReportEditor* Instance();
    // The open editor; nullptr when none is open.
    static WNDReportEditor* OpenInstance();

    // Loads `item` for editing and shows the window. `action` is "filter"
    // (a section description), "header" or "Footer" (case ignored). While an
    // item is loaded it first asks whether to discard it; Cancel keeps it.
    void ShowMe(const fw::Ref<FilterDetails>& item, const fw::String& action);

    TBReportEditor* TBReportEditor1 = nullptr;
    TigerButton* TBFont = nullptr;
    TigerButton* TBSize = nullptr;
    TigerButton* TBcolor = nullptr;
    SpellCheckEditField* txtEditor = nullptr;
    fw::Timer Timer1;

protected:
    void Event_Open() override;
    fw::Boolean Event_CancelClose(fw::Boolean appQuitting) override;

    void TBReportEditor1_Action(fw::ToolItem* item);
    void TBReportEditor1_Open();
    void TBFont_Open();
    void TBFont_UserChange();
    void TBSize_Open();
    void TBSize_UserChange();
    void txtEditor_SelChange();
    void txtEditor_TextChange();
    void TBcolor_Action();
    void Timer1_Action();
    void AddMenuHandlers();
    fw::Boolean _FileClose_Action();

private:
    void Apply();
    void StartCloseTimer();

    fw::Ref<FilterDetails> MyFilterItem;
    fw::String Action;
};
