/*
 * Builds the main window's toolbar. Items are appended in a fixed left-to-right order, and each
 * item is kept in its own member for later use.
 */
#include "TBMain.h"

#include "framework/gui/ToolItem.h"

namespace {

// Each item is appended, enabled and given an empty help tag; the returned pointer is what the
// member fields store.
fw::ToolItem* Add(TBMain& bar, const char* name, const char* caption, fw::Integer style) {
    fw::ToolItem* item = bar.Append(name, caption, style);
    item->Enabled(true);
    item->HelpTag("");
    return item;
}

} // namespace

TBMain::TBMain(fw::Window* window) : fw::Toolbar(window) {
    TBNewWebsite = Add(*this, "TBNewWebsite", "New Web Site", fw::ToolItem::PushButton);
    TBImportKeywords = Add(*this, "TBImportKeywords", "Import Keywords", fw::ToolItem::PushButton);
    TBCompetitor = Add(*this, "TBCompetitor", "Competitors Analysis", fw::ToolItem::PushButton);
    ToolItem2 = Add(*this, "ToolItem2", "Untitled", fw::ToolItem::Space);
    ToolItem4 = Add(*this, "ToolItem4", "Untitled", fw::ToolItem::Space);
    TBReports = Add(*this, "TBReports", "Reports", fw::ToolItem::PushButton);
    // The only flexible space sits between Reports and History; the two fixed spaces come before
    // Reports.
    ToolItem3 = Add(*this, "ToolItem3", "Untitled", fw::ToolItem::FlexibleSpace);
    TBHistory = Add(*this, "TBHistory", "History", fw::ToolItem::PushButton);
    TBCheckRanking = Add(*this, "TBCheckRanking", "Check Rankings", fw::ToolItem::PushButton);
}
