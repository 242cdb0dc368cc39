/*
 * Builds the application's menu bar. The constructor calls six methods in order, each adding one
 * top-level menu and its items through AddMenu and AddItem. A process-wide shared pointer holds
 * the bar: Instance builds it on first use and Release drops it. Items are plain MenuItems unless
 * Make is given a specialised type, and a text of "-" marks a separator. A submenu is named by an
 * item added earlier in the same menu, so a parent item must be added before its children.
 */
#include "MenuBar1.h"

#include "WindowMenuItem.h"
#include "controls/CharacterPaletteMenuItem.h"
#include "controls/ShowToolbarMenuItem.h"
#include "framework/gui/AppleMenuItem.h"
#include "framework/gui/PrefsMenuItem.h"
#include "framework/gui/QuitMenuItem.h"
#include "platform/cocoa/SpellingMenuItem.h"
#include "support/Localization.h"
#include "updates/MICheckForUpdate.h"

namespace {

// A function-local static, so the holder exists from the first call whatever order other files
// initialise in.
std::shared_ptr<MenuBar1>& TheInstance() {
    static std::shared_ptr<MenuBar1> instance;
    return instance;
}

// With no type argument Make gives a plain MenuItem; Make<T>() gives a T behind the base pointer.
template <class T = fw::MenuItem> fw::MenuItem::Ptr Make() {
    return std::make_shared<T>();
}

} // namespace

// Each AddMenu appends, so this call order is the left-to-right order of the menus.
MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

std::shared_ptr<MenuBar1> MenuBar1::Instance() {
    auto& instance = TheInstance();
    // After Release the pointer is empty, so the next call builds a fresh bar.
    if (!instance) instance = std::make_shared<MenuBar1>();
    return instance;
}

void MenuBar1::Release() {
    TheInstance().reset();
}

void MenuBar1::AddMenu(const char* name, const fw::String& text) {
    auto menu = std::make_shared<fw::MenuItem>();
    menu->Name(name);
    menu->AutoEnable(true);
    menu->Text(text);
    Append(menu);
}

void MenuBar1::AddItem(const char* menuName, const char* submenuName, fw::MenuItem::Ptr item,
                       const char* name, const fw::String& text, const char* shortcut) {
    fw::MenuItem::Ptr parent = Child(menuName);
    // A null or empty submenu name means the top-level menu itself. Otherwise the item goes under
    // that menu's child of that name.
    if (parent && submenuName && *submenuName) parent = parent->Child(submenuName);
    // A misspelt menu or submenu name leaves parent null before it is given to NotNil.
    fw::NotNil(parent);
    // When the parent already has a child of this name, the freshly made item is dropped and the
    // existing one takes this text and shortcut.
    if (auto existing = parent->Child(name)) item = existing;
    item->Name(name);
    item->AutoEnable(true);
    item->Text(text);
    item->KeyboardShortcut(shortcut);
    // A reused item is already the parent's child, so it is not appended a second time.
    if (item->Parent() != parent.get()) parent->Append(item);
}

void MenuBar1::Untitled0() {
    AddMenu("FileMenu", "&File");
    const char* m = "FileMenu";
    AddItem(m, "", Make(), "FileNewWebSite", "New Website", "Cmd+N");
    AddItem(m, "", Make(), "FileNewKeyword", "New Keyword", "Cmd+Shift+N");
    // Separators carry distinct names because AddItem merges items by name: two separators with
    // one name in the same menu would show as one.
    AddItem(m, "", Make(), "UntitledSeparator1", "-");
    AddItem(m, "", Make(), "FileImportKeywords", "Import Keyword List...", "Cmd+O");
    AddItem(m, "", Make(), "FileImportFromBrannicLexmint", "Import From Brannic Lexmint...", "Cmd+Shift+O");
    AddItem(m, "", Make(), "UntitledSeparator2", "-");
    AddItem(m, "", Make(), "FileExport", "Export");
    // "FileExport" names the item added just above, which becomes the submenu for the three export
    // items.
    AddItem(m, "FileExport", Make(), "FileExportAsXML", "Export Table As XML...", "Cmd+E");
    AddItem(m, "FileExport", Make(), "ExportExportTableAsCSV", "Export Table As CSV...", "Cmd+Shift+E");
    AddItem(m, "FileExport", Make(), "ExportExportTableAsTabDelimited", "Export Table As Tab Delimited...",
            "Cmd+Option+E");
    AddItem(m, "", Make(), "UntitledSeparator12", "-");
    AddItem(m, "", Make(), "FileCheckRankings", "Check Rankings...");
    AddItem(m, "", Make(), "UntitledSeparator15", "-");
    AddItem(m, "", Make(), "FileOptimizeDatabase", "Optimize Database...");
    AddItem(m, "", Make(), "UntitledSeparator13", "-");
    AddItem(m, "", Make(), "FilePageSetup", "Page Setup...", "Cmd+Shift+P");
    AddItem(m, "", Make(), "FilePrint", "Print...", "Cmd+P");
    AddItem(m, "", Make(), "UntitledItem1", "-");
    AddItem(m, "", Make(), "FileClose", "Close Window", "Cmd+W");
    // Quit uses its own item type; its text and shortcut still come from this table.
    AddItem(m, "", Make<fw::QuitMenuItem>(), "FileQuit", "&Quit", "Cmd+Q");
}

void MenuBar1::Untitled1() {
    AddMenu("EditMenu", "&Edit");
    const char* m = "EditMenu";
    AddItem(m, "", Make(), "EditUndo", "&Undo", "Cmd+Z");
    AddItem(m, "", Make(), "EditRedo", "Redo", "Cmd+Shift+Z");
    AddItem(m, "", Make(), "UntitledMenu1", "-");
    AddItem(m, "", Make(), "EditCut", "Cu&t", "Cmd+X");
    AddItem(m, "", Make(), "EditCopy", "&Copy", "Cmd+C");
    AddItem(m, "", Make(), "EditPaste", "&Paste", "Cmd+V");
    AddItem(m, "", Make(), "EditClear", "&Delete");
    AddItem(m, "", Make(), "EditSelectAll", "Select &All", "Cmd+A");
    AddItem(m, "", Make(), "UntitledMenu0", "-");
    AddItem(m, "", Make(), "EditFind", "Find");
    AddItem(m, "EditFind", Make(), "FindFind", "Find...", "Cmd+F");
    AddItem(m, "EditFind", Make(), "FindFindAgain", "Find Again", "Cmd+G");
    AddItem(m, "EditFind", Make(), "FindFindPrevious", "Find Previous", "Cmd+D");
    AddItem(m, "EditFind", Make(), "FindUseSelectionForFind", "Use Selection For Find", "Cmd+Shift+E");
    AddItem(m, "EditFind", Make(), "FindScrollToSelection", "Scroll To Selection", "Cmd+J");
    // The spelling item is a SpellingMenuItem, and the three items after it are its children,
    // found through the name "EditSpelling".
    AddItem(m, "", Make<SpellingMenuItem>(), "EditSpelling", "Spelling");
    AddItem(m, "EditSpelling", Make(), "SpellingSpelling", "Spelling...", "Cmd+:");
    AddItem(m, "EditSpelling", Make(), "SpellingCheckSpelling", "Check Spelling", "Cmd+;");
    AddItem(m, "EditSpelling", Make(), "SpellingCheckSpellingasYouType", "Check Spelling as You Type");
    // Both "EditPreferences" and the Help and Window item names below are the keys that
    // App::AddMenuHandlers binds its commands to.
    AddItem(m, "", Make<fw::PrefsMenuItem>(), "EditPreferences", "Preferences...", "Cmd+,");
    AddItem(m, "", Make(), "UntitledItem01", "-");
    AddItem(m, "", Make<CharacterPaletteMenuItem>(), "EditSpecialCharacters", "Special Characters...",
            "Cmd+Option+T");
}

void MenuBar1::Untitled2() {
    AddMenu("ViewMenu", "View");
    const char* m = "ViewMenu";
    AddItem(m, "", Make(), "ViewShowYourRanking", "Show Your Ranking");
    AddItem(m, "", Make(), "ViewShowAllResults", "Show All Results");
    AddItem(m, "", Make(), "UntitledSeparator8", "-");
    AddItem(m, "", Make(), "ViewShowTable", "Show Table", "Cmd+1");
    AddItem(m, "", Make(), "ViewShowGraph", "Show Graph", "Cmd+2");
    AddItem(m, "", Make(), "UntitledSeparator3", "-");
    AddItem(m, "", Make(), "ViewShowLegend", "Show Legend");
    AddItem(m, "", Make(), "UntitledSeparator9", "-");
    AddItem(m, "", Make(), "ViewSortKeywordsAlphabetically", "Sort Keywords Alphabetically");
    AddItem(m, "", Make(), "ViewShowDomainDetails", "Show Domain Details", "Cmd+D");
    AddItem(m, "", Make(), "UntitledSeparator14", "-");
    AddItem(m, "", Make<ShowToolbarMenuItem>(), "ViewShowHideToolbar", "Show/HideToolbar");
}

void MenuBar1::Untitled3() {
    AddMenu("ReportsMenu", "Reports");
    const char* m = "ReportsMenu";
    AddItem(m, "", Make(), "ReportsCreateReport", "Create Report...");
    AddItem(m, "", Make(), "UntitledSeparator4", "-");
    // These labels come from Localization calls made once, when the bar is built.
    AddItem(m, "", Make(), "ReportsNewFilter", Localization::kAddResultsFilter());
    AddItem(m, "", Make(), "ReportsAddTextItem", "Add Text Section");
    AddItem(m, "", Make(), "UntitledSeparator6", "-");
    AddItem(m, "", Make(), "ReportsDuplicate", Localization::kDuplicate());
    AddItem(m, "", Make(), "ReportsEditDescription", Localization::kEditDescription());
    AddItem(m, "", Make(), "ReportsEditFilterProperties", Localization::kEditFilterProperties());
    AddItem(m, "", Make(), "ReportsEditColumnWidths", Localization::kEditColumnWidths());
    AddItem(m, "", Make(), "UntitledSeparator5", "-");
    AddItem(m, "", Make(), "ReportsSaveReport", "Save Report", "Cmd+S");
    AddItem(m, "", Make(), "ReportsSaveReportTemplateAs", "Save Report Template As...", "Cmd+Shift+S");
    AddItem(m, "", Make(), "UntitledSeparator7", "-");
    AddItem(m, "", Make(), "ReportsExportReportAsPDF", "Export Report As PDF...");
    AddItem(m, "", Make(), "ReportsPublishReport", "Publish Report Online...");
}

void MenuBar1::Untitled4() {
    AddMenu("WindowMenu", "Window");
    const char* m = "WindowMenu";
    AddItem(m, "", Make(), "WindowMinimize", "Minimize", "Cmd+M");
    AddItem(m, "", Make(), "WindowZoom", "Zoom");
    AddItem(m, "", Make(), "UntitledSeparator", "-");
    AddItem(m, "", Make(), "WindowGatherWindows", "Gather Windows");
    AddItem(m, "", Make(), "WindowBringAllToFront", "Bring All To Front");
    AddItem(m, "", Make(), "UntitledSeparator0", "-");
    // WindowHistory and WindowSitelore are also looked up by name to set their check marks when
    // menus are enabled.
    AddItem(m, "", Make(), "WindowHistory", "History Window...");
    AddItem(m, "", Make(), "WindowSitelore", "Sitelore...");
    AddItem(m, "", Make(), "WindowBrannicLexmint", "Brannic Lexmint...");
    AddItem(m, "", Make(), "UntitledItem2", "-");
    // The WindowMenuItem goes last in the Window menu.
    AddItem(m, "", Make<WindowMenuItem>(), "UntitledItem", "Untitled");
}

void MenuBar1::Untitled5() {
    AddMenu("HelpMenu", "Help");
    const char* m = "HelpMenu";
    AddItem(m, "", Make(), "HelpBrannicRankvaneHelp", "Brannic Rankvane Help", "Cmd+?");
    AddItem(m, "", Make<fw::AppleMenuItem>(), "HelpAbout", "About Brannic Rankvane");
    AddItem(m, "", Make<fw::AppleMenuItem>(), "UntitledSeparator10", "-");
    // The update check uses its own item type, MICheckForUpdate, rather than a plain item.
    AddItem(m, "", Make<MICheckForUpdate>(), "HelpCheckForUpdate", "Check For Update...");
    AddItem(m, "", Make<fw::AppleMenuItem>(), "HelpCheckForSearchEngineScriptUpdates",
            "Update Search Engine Scripts...");
    AddItem(m, "", Make<fw::AppleMenuItem>(), "UntitledSeparator11", "-");
}
