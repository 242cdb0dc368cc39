/*
 * Window that copies the keyword product's exported keywords into this application's sites.
 * Event_Open opens the product's file and lists its addresses, one row each, with the address id
 * in column 1's cell tag. LSTZederevi_Open fills column 2's pop-up with this application's sites,
 * whose ids are kept in ids in the same order. Picking a site stores its id in column 2's tag.
 * Import then walks the rows, adds each chosen site's missing keywords and makes the main window
 * list them again. When the product is missing, the window offers its page and closes.
 */
#include "WNDLexmint.h"

#include "SiblingFiles.h"
#include "SiblingHost.h"
#include "controls/cAppIcon.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Place.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "support/Localization.h"
#include "support/MGlobals.h"

#include <string>

using fw::Integer;
using fw::String;

namespace {

// The single holder behind both Instance and Peek.
fw::ImplicitInstance<WNDLexmint>& TheInstance() {
    static fw::ImplicitInstance<WNDLexmint> instance;
    return instance;
}

using fw::Place;

} // namespace

WNDLexmint::WNDLexmint() {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

WNDLexmint::~WNDLexmint() = default;

WNDLexmint* WNDLexmint::Instance() {
    return TheInstance().Get();
}

WNDLexmint* WNDLexmint::Peek() {
    return TheInstance().Peek();
}

void WNDLexmint::Layout() {
    Title("Brannic Lexmint Import");
    Frame(Document);
    Width(561);
    Height(334);
    MinWidth(550);
    MinHeight(300);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(false);
    MaximizeButton(false);
}

void WNDLexmint::CreateControls() {
    // Column 0 is a narrow blank column, column 1 holds the product's address with its button, and
    // column 2 holds the chosen site of this application.
    LSTZederevi = Place(new MegaListbox(this), 102, 82, 439, 200);
    LSTZederevi->SetLocks(true, true, true, true);
    LSTZederevi->ColumnCount(3);
    // 20 pixels for column 0, 200 for column 1, and the remaining width for column 2.
    LSTZederevi->ColumnWidths("20,200,*");
    LSTZederevi->HasHeading(true);
    LSTZederevi->Heading(0, " ");
    LSTZederevi->Heading(1, "Brannic Lexmint");
    LSTZederevi->Heading(2, "Brannic Rankvane");
    LSTZederevi->DefaultRowHeight(24);
    LSTZederevi->TextFont("SmallSystem");
    LSTZederevi->SelectionType(fw::Listbox::SelectionSingle);
    LSTZederevi->ColumnsResizable(true);
    LSTZederevi->ScrollBarVertical(true);
    LSTZederevi->GridLinesHorizontal(fw::Listbox::BordersNone);
    LSTZederevi->GridLinesVertical(fw::Listbox::BordersNone);
    LSTZederevi->UseFocusRing(false);
    LSTZederevi->UseAlternateRows(true);
    LSTZederevi->EvenColor(fw::RGB(0xED, 0xF3, 0xFE));
    LSTZederevi->OddColor(fw::RGB(0xFF, 0xFF, 0xFF));
    LSTZederevi->UseGradient(true);
    LSTZederevi->SelectionGradientStart(fw::RGB(0x50, 0xAB, 0xE9));
    LSTZederevi->SelectionGradientEnd(fw::RGB(0x02, 0x76, 0xD7));
    LSTZederevi->SelectionGradientTop(fw::RGB(0x0F, 0x91, 0xE0));
    LSTZederevi->Open = [this] { LSTZederevi_Open(); };
    LSTZederevi->CellOptionChange = [this](Integer row, Integer column, const String& text, Integer index) {
        LSTZederevi_CellOptionChange(row, column, text, index);
    };
    LSTZederevi->GetButtonCaption = [this](Integer row) { return LSTZederevi_GetButtonCaption(row); };
    LSTZederevi->CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
        return LSTZederevi_CellTextPaint(g, row, column, x, y);
    };

    // Import and Cancel are locked to the right and bottom edges, so they stay in the corner when
    // the window is resized.
    PushButton1 = Place(new fw::PushButton(this), 461, 294, 80, 20);
    PushButton1->SetLocks(false, false, true, true);
    PushButton1->Caption("Import...");
    PushButton1->Default(true);
    PushButton1->Action = [this] { PushButton1_Action(); };

    PushButton2 = Place(new fw::PushButton(this), 369, 294, 80, 20);
    PushButton2->SetLocks(false, false, true, true);
    PushButton2->Caption("Cancel");
    PushButton2->Cancel(true);
    PushButton2->Action = [this] { PushButton2_Action(); };

    // Locked to the left, top and right edges, so the explanation widens with the window.
    StaticText1 = Place(new fw::StaticText(this), 102, 37, 439, 39);
    StaticText1->SetLocks(true, true, true, false);
    StaticText1->Multiline(true);
    StaticText1->TextFont("SmallSystem");
    StaticText1->Text(
        "Select the Brannic Lexmint Urls that you would like to import and associate them with a "
        "Brannic Rankvane URL. Duplicate keywords will not be imported.");

    cAppIcon1 = Place(new cAppIcon(this), 20, 14, 64, 64);

    StaticText2 = Place(new fw::StaticText(this), 102, 14, 439, 20);
    StaticText2->TextFont("System");
    StaticText2->Bold(true);
    StaticText2->Text("Import Your Keywords From Brannic Lexmint.");
}

void WNDLexmint::AddMenuHandlers() {
    // The File menu's close item closes this window; returning true reports the item as handled.
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

fw::Boolean WNDLexmint::_FileClose_Action() {
    Close();
    return true;
}

void WNDLexmint::LSTZederevi_Open() {
    fw::Array<String> sites;
    // ids is filled in step with sites from this application's database. Without that database the
    // pop-up offers only "none".
    if (DBGlobals::MyDB) DBGlobals::MyDB->GetURLS(sites, ids);
    // Putting "none" at index 0 shifts every site down by one place, which
    // LSTZederevi_CellOptionChange undoes with index - 1.
    sites.Insert(0, "none");
    LSTZederevi->ActivePopupMenu(std::make_shared<MegaListPopup>());
    LSTZederevi->ColumnOptions(2, std::make_shared<MegaListOptions>(sites));
    // Column 1's button shows each row's count of exported keywords, taken from
    // LSTZederevi_GetButtonCaption.
    LSTZederevi->AddButton(std::make_shared<cListButton>());
    LSTZederevi->ButtonColumn(1);
    LSTZederevi->Column(0)->UserResizable(false);
    LSTZederevi->Column(1)->MinWidthActual(100);
    LSTZederevi->Column(2)->MinWidthActual(100);
}

void WNDLexmint::Event_Open() {
    WindowMenuWindow::Event_Open();
    fw::FolderItem file;
    // The same lookup the domain product's reader uses, but with this window's own message.
    switch (SiblingFiles::Locate(LexmintDB::kFolderName, LexmintDB::kFileName, file)) {
    case SiblingFiles::Lookup::NoDataFolder:
        // This window quits nothing: the start-up message's explanation would
        // say it does.
        fw::MsgBox(Localization::kUnableToCreateDatabase() + fw::EndOfLine + fw::EndOfLine +
                   "Your application data folder is missing.");
        ShowNotInstalledMessage();
        return;
    case SiblingFiles::Lookup::Missing:
        ShowNotInstalledMessage();
        return;
    case SiblingFiles::Lookup::Found:
        break;
    }
    DBZederevi = std::make_shared<LexmintDB>();
    DBZederevi->NewDB(file);
    // If the file fails to open, the list stays empty and the window stays open.
    if (DBZederevi->LastErrorCode != 0) return;

    fw::Array<String> urls;
    fw::Array<fw::Int64> urlIds;
    DBZederevi->GetUrls(urls, urlIds);
    // Rows are numbered from 0 in the order GetUrls appended them, so row i shows urls[i] and
    // carries urlIds[i].
    for (Integer i = 0; i < urlIds.Count(); ++i) {
        LSTZederevi->AddRow("");
        LSTZederevi->Cell(i, 1, urls[i]);
        LSTZederevi->CellTag(i, 1, fw::Variant(urlIds[i]));
        LSTZederevi->Cell(i, 2, " ");
        fw::Thread::YieldToNext();
    }
}

void WNDLexmint::ShowNotInstalledMessage() {
    // The product's page opens only when the dialog's answer is 6; the window closes in every
    // case.
    if (MGlobals::MsgBox(kNotInstalledQuestion, 20, nullptr) == 6)
        SiblingHost::OpenPage(SiblingHost::LexmintPage());
    Close();
}

void WNDLexmint::LSTZederevi_CellOptionChange(Integer row, Integer column, const String&, Integer index) {
    // Index 0 is "none": the cell is cleared and its tag set to 0, so Import skips the row. For
    // example, index 3 stores ids[2], the third site. An index past the end of ids leaves the tag
    // unchanged.
    if (index < 1) {
        LSTZederevi->Cell(row, column, "");
        LSTZederevi->CellTag(row, column, fw::Variant(fw::Int64(0)));
    } else if (index - 1 < ids.Count()) {
        LSTZederevi->CellTag(row, column, fw::Variant(ids[index - 1]));
    }
}

String WNDLexmint::LSTZederevi_GetButtonCaption(Integer row) {
    // The count is queried afresh on each call, and is 0 while the file is not open.
    const fw::Int64 count =
        DBZederevi ? DBZederevi->GetKeywordCountForURL(LSTZederevi->CellTag(row, 1).Int64Value()) : 0;
    return String(std::to_string(count));
}

fw::Boolean WNDLexmint::LSTZederevi_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer,
                                                  Integer) {
    // Returning false leaves every column other than 1 to the list's own drawing.
    if (column != 1) return false;
    const String text = LSTZederevi->Cell(row, 1);
    const Integer x = LSTZederevi->ColumnAlignmentOffset(1);
    // Centres the baseline in the row: for example, row height 24, text height 14 and ascent 11
    // give y = 16.
    const Integer y = g.TextAscent() + (LSTZederevi->GetRowHeight() - g.TextHeight()) / 2;
    // The cell's button sits at its right end.
    const Integer width = LSTZederevi->Column(1)->WidthActual() - 28 - x - 10;
    // A selected row first gets a black copy one pixel lower, followed by the white text drawn
    // over it.
    if (LSTZederevi->Selected(row)) {
        g.Bold(true);
        g.ForeColor(fw::RGB(0, 0, 0));
        g.DrawString(text, x, y + 1, width, true);
        g.ForeColor(fw::RGB(255, 255, 255));
    }
    g.DrawString(text, x, y, width, true);
    return true;
}

void WNDLexmint::PushButton1_Action() {
    fw::Array<String> keywords;
    fw::Array<fw::Int64> keywordIds;
    bool targetChosen = false;
    // Each row with a chosen site copies that address's exported keywords into the site, skipping
    // keywords the site already has.
    for (Integer i = 0; i < LSTZederevi->ListCount(); ++i) {
        const fw::Int64 site = LSTZederevi->CellTag(i, 2).Int64Value();
        // A tag of 0 or below means no site was chosen.
        if (site <= 0) continue;
        targetChosen = true;
        const fw::Int64 address = LSTZederevi->CellTag(i, 1).Int64Value();
        // The reader appends to keywords and keywordIds, which is why both are cleared at the end
        // of each row.
        if (DBZederevi) DBZederevi->GetSelectedKeywordsForUrlID(address, keywords, keywordIds, "");
        // The loop stops at once when this application has no database.
        for (Integer j = 0; j < keywordIds.Count() && DBGlobals::MyDB; ++j) {
            if (!DBGlobals::MyDB->URLHasKeyword(site, keywords[j])) {
                // A failed add (a result of 0 or less) drops the rest of this row's keywords;
                // later rows still run.
                if (DBGlobals::MyDB->AddKeywordForURL(keywords[j], site) <= 0) break;
            }
            fw::Thread::YieldToNext();
        }
        keywords.Clear();
        keywordIds.Clear();
        fw::Thread::YieldToNext();
    }
    // When no row had a site, nothing was imported and the window stays open.
    if (!targetChosen) {
        fw::MsgBox(kNoTargetMessage);
        return;
    }
    // Without the slot or a main window the import still counts as done, and the window closes.
    if (SiblingHost::Current().WebSiteList) {
        if (MegaListbox* sites = SiblingHost::Current().WebSiteList()) {
            // Assigning the selection its own value runs the main window's
            // handling of the selected site again, which lists its keywords anew.
            sites->InvalidateCell(-1, -1);
            sites->ListIndex(sites->ListIndex());
            sites->Refresh();
        }
    }
    Close();
}

void WNDLexmint::PushButton2_Action() {
    Close();
}
