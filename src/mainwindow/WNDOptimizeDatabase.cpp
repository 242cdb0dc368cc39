/*
 * Builds the Optimize Database dialog: a fixed-size window with explanatory text, a field for how
 * many top results to keep, and a popup for all sites or one site. The popup lists the database's
 * URLs after an "All" row and a separator, and each URL row is tagged with its site id. Event_Open
 * refills the field from the saved preference. OK saves the typed text, asks the database to
 * remove results beyond that count for the chosen site id (-1 for all sites), refreshes the main
 * window's results and closes. Cancel only closes.
 */
#include "WNDOptimizeDatabase.h"

#include "WNDMain.h"
#include "controls/cAppIcon.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/gui/Application.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Place.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextField.h"
#include "preferences/Preferences.h"

#include <cctype>
#include <string>

namespace {

// One holder shared by every Instance() call; the function-local static is built on the first
// call.
fw::ImplicitInstance<WNDOptimizeDatabase>& TheInstance() {
    static fw::ImplicitInstance<WNDOptimizeDatabase> instance;
    return instance;
}

using fw::Place;

// Creates a static text child of w at left l, top t, width wd and height h, sets its text, and
// returns it so the caller can keep it as a member.
fw::StaticText* Label(fw::Window* w, const fw::String& text, fw::Integer l, fw::Integer t, fw::Integer wd,
                      fw::Integer h) {
    auto* s = Place(new fw::StaticText(w), l, t, wd, h);
    s->Text(text);
    return s;
}

// The number of places to keep; false for an empty or non-numeric text.
bool PlacesToKeep(const std::string& text, fw::Integer& n) {
    // Texts longer than two characters are refused too, so stoi only sees one or two plain digits:
    // "07" gives 7, while "", "abc" or "100" give false and leave n untouched.
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // Only digits reach this line, so stoi gets no sign or space and the value stays within 0 to
    // 99.
    n = std::stoi(text);
    return true;
}

} // namespace

// Places every control at fixed coordinates, wires both buttons to their handlers, then fills the
// site popup.
WNDOptimizeDatabase::WNDOptimizeDatabase() {
    Title("Optimize Database");
    Frame(1);
    Width(492);
    Height(302);
    Resizeable(false);
    cAppIcon1 = Place(new cAppIcon(this), 20, 14, 64, 64);
    StaticText1 = Label(this, "Optimize your database by removing uneeded data", 96, 14, 376, 21);
    StaticText1->Bold(true);
    StaticText2 =
        Label(this,
              "Brannic Rankvane stores up to 100 search results for all of your keywords and for each "
              "of your websites each time you check your search engine rankings. If Brannic Rankvane "
              "is not performing at its peak performance you can remove a set number of search "
              "results to help improve performance.\n\nNOTE: This will NOT remove the search history "
              "for your websites, just the top search results.",
              96, 38, 376, 109);
    StaticText2->Multiline(true);
    StaticText2->TextFont("smallSystem");
    GroupBox1 = Place(new fw::GroupBox(this), 96, 151, 376, 100);
    GroupBox1->Caption("Options");
    StaticText3 = Label(this, "Keep the top: ", 115, 183, 100, 20);
    EditField1 = Place(new fw::TextField(this), 216, 182, 51, 22);
    EditField1->Mask("##");
    EditField1->LimitText(2);
    // Shown only until Event_Open replaces it with the stored preference, which itself defaults to
    // "5".
    EditField1->Text("5");
    StaticText4 = Label(this, "results", 279, 183, 100, 20);
    StaticText6 = Label(this, "Website:", 115, 215, 100, 20);
    PopupMenu1 = Place(new fw::PopupMenu(this), 216, 214, 237, 20);
    PushButton2 = Place(new fw::PushButton(this), 300, 263, 80, 20);
    PushButton2->Caption("Cancel");
    PushButton2->Cancel(true);
    PushButton1 = Place(new fw::PushButton(this), 392, 263, 80, 20);
    PushButton1->Caption("OK");
    PushButton1->Default(true);
    PushButton1->Action = [this] { PushButton1_Action(); };
    PushButton2->Action = [this] { PushButton2_Action(); };

    // Row 0 ("All") and row 1 (the separator) carry no tag; PushButton1_Action depends on this
    // layout and reads a tag only for indices above 1.
    PopupMenu1->AddRow("All");
    PopupMenu1->AddSeparator();
    if (DBGlobals::MyDB) {
        fw::Array<fw::String> urls;
        fw::Array<fw::Int64> ids;
        DBGlobals::MyDB->GetURLS(urls, ids);
        // Stops at the shorter of the two arrays, so a URL is never paired with a missing id.
        for (fw::Integer i = 0; i < urls.Count() && i < ids.Count(); ++i) {
            PopupMenu1->AddRow(urls[i], fw::Variant(ids[i]));
            // Yields after each row so that a long site list does not hold up other threads.
            if (fw::Application* app = fw::Application::Instance()) app->YieldToNextThread();
        }
    }
    // The dialog starts with "All" chosen.
    PopupMenu1->ListIndex(0);
}

WNDOptimizeDatabase* WNDOptimizeDatabase::Instance() {
    return TheInstance().Get();
}

void WNDOptimizeDatabase::Event_Open() {
    // The field is filled before the base open runs, so the window first appears with the saved
    // value.
    EditField1->Text(Preferences::StringValue("Optimize_results", "5"));
    fw::Window::Event_Open();
}

void WNDOptimizeDatabase::PushButton1_Action() {
    fw::Int64 siteId = -1;
    // With "All" (index 0) or the separator (index 1) chosen, siteId stays -1 for every site;
    // choosing index 3 gives the id of the second URL from GetURLS.
    if (PopupMenu1->ListIndex() > 1) siteId = PopupMenu1->RowTag(PopupMenu1->ListIndex()).Int64Value();
    const fw::String typed = EditField1->Text();
    // The text is saved as typed, even when it is not a valid count, so the next open shows it
    // again.
    Preferences::SetStringValue("Optimize_results", typed);
    // An empty or non-numeric field deletes nothing.
    fw::Integer keep = 0;
    if (PlacesToKeep(typed.str(), keep) && DBGlobals::MyDB)
        DBGlobals::MyDB->RemoveTopResultsGreaterThan(keep, siteId);
    // When Peek finds a main window, its date is cleared and its results are shown again, so the
    // removal shows up there.
    if (WNDMain* main = WNDMain::Peek()) {
        main->dateToSearch = "";
        main->ShowResults();
    }
    Close();
}

void WNDOptimizeDatabase::PushButton2_Action() {
    Close();
}
