// The web-site pane and the keyword pane.
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/ActionBar.h"
#include "controls/DragImage.h"
#include "controls/GradientCanvas.h"
#include "controls/lists/cListHeaders.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/gui/System.h"
#include "framework/gui/TextField.h"
#include "framework/threads/Thread.h"
#include "platform/search/HISearchField.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "siblings/CNVSiteloreDetailsStandIn.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/Resources.h"

#include <algorithm>

namespace {

// A new site's row starts with this text; its editor leaves "http://www." as is.
constexpr const char* kNewSiteURL = "http://www.yoursite.com";

// The "\r\r" puts a blank line between the question and the warning in the dialog DeleteKeyWord
// shows.
const fw::String kDeleteKeywordsQuestion =
    fw::String("Are you sure you want to delete the selected keywords?") + "\r\r" +
    "You will lose all past ranking data for these keywords. This "
    "action can not be undone.";

// Called inside the loops over list rows, so long lists do not hold up other threads.
void Yield() {
    fw::Thread::YieldToNext();
}

// The identifier is what the ButtonAction handlers compare, ignoring letter case, to decide what a
// press does.
std::shared_ptr<ActionButton> NewButton(const char* identifier, const char* normal, const char* pressed) {
    auto b = std::make_shared<ActionButton>();
    b->SetPicture(Resources::GetPicture(normal), Resources::GetPicture(pressed), nullptr);
    b->Identifier = identifier;
    return b;
}

bool SameText(const fw::String& a, const char* b) {
    return fw::Lowercase(a) == fw::Lowercase(fw::String(b));
}

} // namespace

// --- Web-site pane ---

void WNDMain::LSTWebSites_Change() {
    // Clears dateToSearch so a date picked for the previous site does not carry over.
    dateToSearch = "";
    const fw::Integer row = LSTWebSites->ListIndex();
    if (row >= 0) {
        cDomainDetails->GetInfo(LSTWebSites->Cell(row, 0));
        // Clears the keyword search so the new site's list is not narrowed by the old search text.
        SearchKeywords->Text("");
        if (MGlobals::HistoryWindowOpened) ShowHistoryDrawer();
    } else {
        LSTKeyWORDS->DeleteAllRows();
    }
    // Both calls run even when no site row is selected. ListSearchEnginesInGraphPopup then returns
    // without changing the engine list.
    ListSearchEnginesInGraphPopup();
    ShowResults();
}

fw::String WNDMain::LSTWebSites_GetButtonCaption(fw::Integer row) {
    // URL rows show their keyword count from the database. Other rows, or a missing database, give
    // an empty caption.
    if (row < LSTWebSites->ListCount() && LSTWebSites->isURL(row) && DBGlobals::MyDB)
        return fw::Str(DBGlobals::MyDB->GetKeywordsCountForURL(LSTWebSites->GetIDForRow(row)));
    return fw::String();
}

fw::Boolean WNDMain::LSTWebSites_KeyDown(const fw::String& key) {
    // Acts only on a single selection. It returns false in every case, so the key is never marked
    // as handled here.
    if (LSTWebSites->SelCount() != 1) return false;
    // Chr(13) or Chr(3) opens the site's text for editing. Chr(8) deletes the site, but only on a
    // URL row.
    if (key == fw::Chr(13) || key == fw::Chr(3))
        EditWebSite(LSTWebSites->ListIndex());
    else if (key == fw::Chr(8) && LSTWebSites->isURL(LSTWebSites->ListIndex()))
        DeleteWebSite();
    return false;
}

void WNDMain::LSTWebSites_DoubleClick(fw::Integer) {
    if (LSTWebSites->ListIndex() >= 0) EditWebSite(LSTWebSites->ListIndex());
}

void WNDMain::EditWebSite(fw::Integer row) {
    if (row < 0 || row >= LSTWebSites->ListCount()) return;
    LSTWebSites->EditCell(row, 0);
    if (fw::TextField* editor = LSTWebSites->ActiveCell()) {
        editor->SelStart(11);
        editor->SelLength(10000);
    }
}

void WNDMain::AddNewWebsite() {
    // Editing opens only if AddURL succeeds; the new row is taken to be the last one.
    if (LSTWebSites->AddURL(kNewSiteURL)) EditWebSite(LSTWebSites->LastIndex());
}

void WNDMain::DeleteWebSite() {
    const fw::Integer row = LSTWebSites->ListIndex();
    if (row < 0 || !LSTWebSites->isURL(row)) return;
    // Sites cannot be deleted while a ranking check is running.
    if (MGlobals::IsCheckingRanking) {
        fw::Beep();
        fw::MsgBox(Localization::kCantDeleteKeywordsURLSDuringScan());
        return;
    }
    // Any answer other than 6 leaves the site in place.
    if (MGlobals::MsgBox(Localization::kConfirmDeleteWebSite(), 20, this) != 6) return;
    // Checked again after the dialog: the delete needs exactly one selected row and a database.
    if (LSTWebSites->SelCount() != 1 || !DBGlobals::MyDB) return;
    // The row leaves the list only if the database delete succeeded.
    if (DBGlobals::MyDB->DeleteURL(LSTWebSites->GetIDForSelectedURL())) LSTWebSites->RemoveSingleRow(row);
}

void WNDMain::ActionBar1_Open() {
    // These identifiers must match the strings ActionBar1_ButtonAction tests.
    ActionBar1->AddButton(NewButton("Add Web Site", "AddNew.tiff", "AddNewPressed.tiff"));
    ActionBar1->AddButton(NewButton("Delete Web Site", "Delete.tiff", "Delete_Pressed.tiff"));
    ActionBar1->SetResizerPic(Resources::GetPicture("SplitterHandle.tiff"));
    ActionBar1->AddControl(SearchKeywords, false, false);
    ActionBar1->AddControl(ABAddKeyword, false, false);
    ActionBar1->AddControl(LSTKeyWORDS, false, false);
    ActionBar1->AddControl(LSTWebSites, false, false);
    ActionBar1->AddControl(PagePanel1, true, false);
    ActionBar1->AddControl(GradientCanvas1, true, false);
    ActionBar1->AddControl(cListHeaders1, false, false);
    ActionBar1->AddControl(cLHKeywords, false, false);
}

void WNDMain::ActionBar1_ButtonAction(const std::shared_ptr<ActionButton>& button) {
    if (!button) return;
    // A button with neither identifier does nothing.
    if (SameText(button->Identifier, "Add Web Site"))
        AddNewWebsite();
    else if (SameText(button->Identifier, "Delete Web Site"))
        DeleteWebSite();
}

void WNDMain::cListHeaders1_Open() {
    cListHeaders1->SetList(LSTWebSites);
    LSTWebSites->Heading(0, "Websites");
}

fw::Boolean WNDMain::_FileNewWebSite_Action() {
    AddNewWebsite();
    return true;
}

// --- Keyword pane ---

void WNDMain::ListKeywordsForSelectedURL() {
    // With no site or no database, the current keyword list is kept as it is.
    if (!SiteRowSelected() || !DBGlobals::MyDB) return;
    LSTKeyWORDS->DeleteAllRows();
    fw::Array<fw::String> keywords;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetkeywordsForURL(LSTWebSites->GetIDForSelectedURL(), keywords, ids,
                                       SearchKeywords->Text());
    for (fw::Integer i = 0; i < keywords.Count() && i < ids.Count(); ++i) {
        LSTKeyWORDS->AddRow(keywords[i]);
        // The keyword id is kept as text in column 0's tag of the row just appended.
        LSTKeyWORDS->CellTag(LSTKeyWORDS->LastIndex(), 0, fw::Variant(fw::Str(ids[i])));
        Yield();
    }
    // Sorting happens once, after every row has been added.
    LSTKeyWORDS->Sort();
    LSTKeyWORDS->ScrollBarVertical(LSTKeyWORDS->ScrollBarVertical());
}

void WNDMain::SearchKeywords_Open() {
    SearchKeywords->Parent(nullptr);
    SearchKeywords->CancelButton(true);
    SearchKeywords->SearchIcon(true);
    SearchKeywords->DescriptiveText(Localization::kSearchKeywords());
}

void WNDMain::SearchKeywords_Cancel() {
    SearchKeywords->Text("");
}

// Every change to the search text reloads the keyword list from the database.
void WNDMain::SearchKeywords_TextChanged() {
    ListKeywordsForSelectedURL();
    SearchKeywords->Refresh();
}

void WNDMain::LSTKeyWORDS_Open() {
    LSTKeyWORDS->ColumnAlignmentOffset(0, 10);
    LSTKeyWORDS->EnableTypeSelection(true);
}

void WNDMain::LSTKeyWORDS_Change() {
    ShowResults();
}

void WNDMain::LSTKeyWORDS_DoubleClick(fw::Integer) {
    EditKeyWord(LSTKeyWORDS->ListIndex());
}

fw::Boolean WNDMain::LSTKeyWORDS_KeyDown(const fw::String& key) {
    // This checks the web-site selection, not the keyword selection. EditKeyWord and DeleteKeyWord
    // check the keyword rows themselves, and returning true marks the key as handled.
    if (LSTWebSites->SelCount() != 1) return false;
    if (key == fw::Chr(13) || key == fw::Chr(3)) {
        EditKeyWord(LSTKeyWORDS->ListIndex());
        return true;
    }
    if (key == fw::Chr(8)) {
        DeleteKeyWord();
        return true;
    }
    return false;
}

fw::Boolean WNDMain::LSTKeyWORDS_MouseDown(fw::Integer x, fw::Integer y) {
    // A drag may start only when the press lands on a row's text.
    LSTKeyWORDS->EnableDrag(LSTKeyWORDS->CursorOverText(x, y));
    return false;
}

void WNDMain::LSTKeyWORDS_CollapseRow(fw::Integer) {}

void WNDMain::EditKeyWord(fw::Integer row) {
    // No keyword row (nothing selected): nothing to edit.
    if (row < 0 || row >= LSTKeyWORDS->ListCount()) return;
    LSTKeyWORDS->EditCell(row, 0);
    if (fw::TextField* editor = LSTKeyWORDS->ActiveCell()) {
        // Selects the whole keyword so typing replaces it.
        editor->SelStart(0);
        editor->SelLength(10000);
    }
}

void WNDMain::LSTKeyWORDS_CellAction(fw::Integer row, fw::Integer column) {
    if (row < 0 || row >= LSTKeyWORDS->ListCount() || !DBGlobals::MyDB) return;
    const fw::Int64 id = LSTKeyWORDS->GetKeywordID(row);
    // A row with a negative id has no stored keyword, so nothing is written.
    if (id < 0) return;
    const fw::String stored = DBGlobals::MyDB->GetKeywordForId(id);
    // Compared ignoring letter case: a change only in case, or no change at all, leaves the
    // database alone.
    if (fw::Lowercase(stored) == fw::Lowercase(LSTKeyWORDS->Cell(row, 0))) return;
    // If the keyword already has checks, the user must agree to delete them first. Refusing puts
    // the stored text back.
    if (DBGlobals::MyDB->HasKeywordBeenChecked(static_cast<fw::UInt64>(id))) {
        if (MGlobals::MsgBox(Localization::kDeleteKeywordChecks(), 20, this) != 6) {
            LSTKeyWORDS->Cell(row, 0, stored);
            return;
        }
        if (!DBGlobals::MyDB->DeleteChecksForKeywords(id)) {
            // The checks are still there: the rename would leave them on the new text.
            fw::MsgBox("Error deleting checks for keywords.");
            LSTKeyWORDS->Cell(row, 0, stored);
            return;
        }
    }
    // On success the selection is cleared both before and after re-sorting. On failure the stored
    // text is restored.
    if (DBGlobals::MyDB->EditKeyword(id, LSTKeyWORDS->Cell(row, column))) {
        LSTKeyWORDS->ListIndex(-1);
        LSTKeyWORDS->Sort();
        LSTKeyWORDS->ListIndex(-1);
    } else {
        LSTKeyWORDS->Cell(row, 0, stored);
    }
}

void WNDMain::DeleteKeyWord() {
    // Does nothing when no keyword is selected.
    if (LSTKeyWORDS->SelCount() < 1) return;
    if (MGlobals::IsCheckingRanking) {
        fw::Beep();
        fw::MsgBox(Localization::kCantDeleteKeywordsURLSDuringScan());
        return;
    }
    if (MGlobals::MsgBox(kDeleteKeywordsQuestion, 20, this) != 6 || !DBGlobals::MyDB) return;
    const fw::Int64 siteId = LSTWebSites->GetIDForSelectedURL();
    // A single selection is located through ListIndex; the else branch walks every row.
    if (LSTKeyWORDS->SelCount() == 1) {
        const fw::Integer row = LSTKeyWORDS->ListIndex();
        if (DBGlobals::MyDB->DeleteKeywordForURL(LSTKeyWORDS->GetKeywordID(row), siteId))
            LSTKeyWORDS->RemoveSingleRow(row);
    } else {
        // Only the rows whose keyword is gone from the database leave the list.
        std::vector<fw::Integer> deleted;
        for (fw::Integer row = 0; row < LSTKeyWORDS->ListCount(); ++row) {
            if (LSTKeyWORDS->Selected(row)) {
                if (!DBGlobals::MyDB->DeleteKeywordForURL(LSTKeyWORDS->GetKeywordID(row), siteId)) {
                    fw::MsgBox("error deleting keywords");
                    // The first failure stops the loop. Rows already deleted before it are still
                    // removed from the list below.
                    break;
                }
                deleted.push_back(row);
            }
            Yield();
        }
        // Rows are removed from the highest index down so earlier indexes stay valid. With rows
        // {2, 5}, removing 5 first keeps row 2 in place.
        for (auto it = deleted.rbegin(); it != deleted.rend(); ++it)
            LSTKeyWORDS->RemoveRow(*it);
    }
    // Redraws the site row so its keyword-count caption is refreshed.
    if (LSTWebSites->ListIndex() >= 0) LSTWebSites->InvalidateCell(LSTWebSites->ListIndex(), 0);
}

void WNDMain::cLHKeywords_Open() {
    cLHKeywords->SetList(LSTKeyWORDS);
    LSTKeyWORDS->Heading(0, "Keywords");
}

void WNDMain::ABAddKeyword_Open() {
    // The identifiers are shared with the site bar. Here "Add Web Site" adds a keyword and "Delete
    // Web Site" deletes keywords, as ABAddKeyword_ButtonAction handles them.
    ABAddKeyword->AddButton(NewButton("Add Web Site", "AddNew.tiff", "AddNewPressed.tiff"));
    ABAddKeyword->AddButton(NewButton("Action", "Action.tiff", "ActionPressed.tiff"));
    ABAddKeyword->AddButton(NewButton("Delete Web Site", "Delete.tiff", "Delete_Pressed.tiff"));
    ABAddKeyword->SetResizerPic(Resources::GetPicture("SplitterHandle.tiff"));
    ABAddKeyword->AddControl(SearchKeywords, false, false);
    ABAddKeyword->AddControl(LSTKeyWORDS, false, false);
    ABAddKeyword->AddControl(PagePanel1, true, false);
    ABAddKeyword->AddControl(GradientCanvas1, true, false);
    ABAddKeyword->AddControl(cLHKeywords, false, false);
}

void WNDMain::ABAddKeyword_ButtonAction(const std::shared_ptr<ActionButton>& button) {
    if (!button) return;
    const fw::String id = button->Identifier;
    if (SameText(id, "Add Web Site")) {
        if (LSTWebSites->ListIndex() < 0) {
            fw::MsgBox(Localization::kNoWebSiteSelected());
            return;
        }
        // The id and row count taken before the insert show whether AddKeywords added anything.
        const fw::Int64 before = LSTKeyWORDS->LastAddedKeyId;
        const fw::Integer rowsBefore = LSTKeyWORDS->ListCount();
        LSTKeyWORDS->AddKeywords("", LSTWebSites->GetIDForSelectedURL(), false);
        // A refused insert adds no row: there is nothing to open.
        if (LSTKeyWORDS->ListCount() == rowsBefore && LSTKeyWORDS->LastAddedKeyId == before) return;
        // The new keyword's row is found by its id rather than by its position.
        EditKeyWord(LSTKeyWORDS->GetRowByKeywordByID(LSTKeyWORDS->LastAddedKeyId));
        LSTWebSites->InvalidateCell(LSTWebSites->ListIndex(), 0);
    } else if (SameText(id, "Action")) {
        if (LSTWebSites->ListIndex() < 0) {
            fw::MsgBox(Localization::kNoWebSiteSelected());
            return;
        }
        const std::vector<fw::String> entries = {Localization::kSearchKeywords(), "-",
                                                 Localization::kImportKeywords()};
        // Screen coordinates: the window origin plus the bar's position, 30 pixels to the right
        // and 5 pixels below the bar.
        const fw::Integer x = Left() + ABAddKeyword->Left() + 30;
        const fw::Integer y = Top() + ABAddKeyword->Top() + ABAddKeyword->Height() + 5;
        fw::String chosen;
        auto menu = std::make_shared<fw::MenuItem>("");
        for (const fw::String& e : entries)
            menu->Append(std::make_shared<fw::MenuItem>(e));
        // Dismissing the menu leaves chosen empty, so neither branch below runs.
        if (auto hit = menu->PopUp(x, y)) chosen = hit->Text();
        if (chosen == Localization::kImportKeywords())
            ImportKeywords();
        else if (chosen == Localization::kSearchKeywords())
            ShowHideKeywordSearch();
    } else if (SameText(id, "Delete Web Site")) {
        DeleteKeyWord();
    }
}

void WNDMain::ShowHideKeywordSearch() {
    // Reading SetVisible() with no argument gives the current visibility. Hiding the field
    // stretches the list down to just above the bar.
    if (SearchKeywords->SetVisible()) {
        SearchKeywords->SetVisible(false);
        LSTKeyWORDS->Height(Height() - LSTKeyWORDS->Top() - ABAddKeyword->Height() + 1);
    } else {
        // Showing the field shortens the list by 30 pixels to make room for it.
        LSTKeyWORDS->Height(LSTKeyWORDS->Height() - 30);
        SearchKeywords->SetVisible(true);
        SearchKeywords->SetFocus();
        SearchKeywords->HandleClick(48, 11);
    }
}

fw::Boolean WNDMain::_FileNewKeyword_Action() {
    if (!SiteRowSelected()) {
        fw::MsgBox(Localization::kNoWebSiteSelected());
        return true;
    }
    const fw::Integer rowsBefore = LSTKeyWORDS->ListCount();
    LSTKeyWORDS->AddKeywords("", LSTWebSites->GetIDForSelectedURL(), false);
    // Editing opens only if a row was added; the new row is taken to be the last one.
    if (LSTKeyWORDS->ListCount() > rowsBefore) EditKeyWord(LSTKeyWORDS->LastIndex());
    return true;
}

void WNDMain::SortKeywordsAlphabetically() {
    // Toggles the stored setting. It defaults to true, so the first call with nothing stored turns
    // sorting off.
    const fw::Boolean on = !Preferences::BooleanValue("Sort_Keywords", true);
    Preferences::SetBooleanValue("Sort_Keywords", on);
    if (on) {
        LSTKeyWORDS->SortedColumn(0);
    } else {
        // Turning sorting off also clears the heading's sort indicator; Sort still runs
        // afterwards.
        LSTKeyWORDS->SortedColumn(-1);
        LSTKeyWORDS->HeadingIndex(-1);
    }
    LSTKeyWORDS->Sort();
}

fw::Boolean WNDMain::_ViewSortKeywordsAlphabetically_Action() {
    SortKeywordsAlphabetically();
    return true;
}

fw::Boolean WNDMain::LSTKeyWORDS_DragRow(const fw::Ref<fw::DragItem>& drag, fw::Integer row) {
    if (!drag) return false;
    // With one row selected, the drag covers just the pressed row. Otherwise it spans from the
    // first to the last selected row.
    fw::Integer first = row, last = row;
    if (LSTKeyWORDS->SelCount() != 1) {
        first = -1;
        for (fw::Integer r = 0; r < LSTKeyWORDS->ListCount(); ++r) {
            if (LSTKeyWORDS->Selected(r)) {
                if (first < 0) first = r;
                last = r;
            }
            Yield();
        }
        // If no row is selected, the drag falls back to the pressed row alone.
        if (first < 0) first = last = row;
    }
    const fw::Integer rowHeight = LSTKeyWORDS->GetRowHeight();
    // Rows 2 to 6 at 20 pixels each give 100 pixels, capped at the list's own height.
    const fw::Integer height = std::min(LSTKeyWORDS->Height(), rowHeight * (last - first + 1));
    auto picture = fw::Picture::New(LSTKeyWORDS->Width(), height, 32);
    fw::Ref<fw::Picture> mask;
    if (picture) {
        // The mask is filled white and later gets the keyword text in black; the picture itself
        // stays solid black.
        mask = picture->Mask(true);
        mask->Graphics()->ForeColor(fw::RGB(255, 255, 255));
        mask->Graphics()->FillRect(0, 0, mask->Width(), mask->Height());
        picture->Graphics()->ForeColor(fw::RGB(0, 0, 0));
        picture->Graphics()->FillRect(0, 0, picture->Width(), picture->Height());
        for (auto* p : {picture.get(), mask.get()}) {
            p->Graphics()->TextFont(LSTKeyWORDS->TextFont());
            p->Graphics()->TextSize(LSTKeyWORDS->TextSize());
        }
        mask->Graphics()->ForeColor(fw::RGB(0, 0, 0));
    }
    std::vector<fw::String> names;
    for (fw::Integer r = 0; r < LSTKeyWORDS->ListCount(); ++r) {
        if (LSTKeyWORDS->Selected(r)) {
            names.push_back(LSTKeyWORDS->Cell(r, 0));
            if (mask) {
                // The offset is measured from the first selected row: first row 3, row 5 and row
                // height 18 give y = 36.
                const fw::Integer y = rowHeight * r - rowHeight * first;
                auto g = mask->Graphics();
                g->DrawString(names.back(), LSTKeyWORDS->CellAlignmentOffset(r, 0), y + g->TextAscent());
            }
            // The same 10 by 10 rectangle is added once for each selected row.
            drag->AddItem(0, 0, 10, 10);
        }
        Yield();
    }
    if (picture) {
        // Places the image 20 pixels left of the cursor relative to the list, and at the pressed
        // row's offset from the first selected row.
        const fw::Integer x = fw::System::MouseX() - LSTKeyWORDS->Left() - Left() - 20;
        const fw::Integer y = rowHeight * row - rowHeight * first;
        DragImage::Set(*drag, x, y, picture);
    }
    drag->Rewind();
    // The drag text is the selected keywords, one per line.
    drag->Text(fw::Join(names, fw::EndOfLine));
    return true;
}
