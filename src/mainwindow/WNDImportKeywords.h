#pragma once
// WNDImportKeywords: the "Import Keywords" floating panel. LoadFile lists the
// items of a keyword file (KeywordFile) as ticked rows.
// "Import" hands the ticked names to the main window, which adds those the
// selected web site does not have yet, and closes the panel when it did.
// One instance at most; it keeps its place in the preferences.
#include "framework/files/FolderItem.h"
#include "platform/windows/WNDOSXFloatingWindow.h"

#include <vector>

class FWPushbutton;
class MainWindowServices;
class MixedStateListbox;
class canvasbutton;
class cScroller;
namespace fw {
class StaticText;
}

class WNDImportKeywords : public WNDOSXFloatingWindow {
public:
    WNDImportKeywords();
    ~WNDImportKeywords() override;

    // The open panel, or a new hidden one (LoadFile shows it).
    static WNDImportKeywords* Instance();
    // The open panel; nullptr when none (never builds one).
    static WNDImportKeywords* Peek();

    // Appends the file's items as ticked rows and shows the panel; the
    // import will go to `mainWindow`.
    void LoadFile(const fw::FolderItem& file, MainWindowServices* mainWindow);

    void ListBox1_Open();
    void ListBox1_DoubleClick();
    Boolean ListBox1_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    void CNVCloseWindow_Action();
    void CNVCloseWindow_Open();
    void FWPushbutton1_Action();

    MixedStateListbox* ListBox1 = nullptr;
    cScroller* cScroller1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    FWPushbutton* FWPushbutton1 = nullptr;
    canvasbutton* CNVCloseWindow = nullptr;

protected:
    void AddMenuHandlers();
    void Event_Close() override;
    void Event_Open() override;

private:
    MainWindowServices* myWindow = nullptr;
};
