#include "WNDMain.h"

#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/gui/Application.h"
#include "framework/gui/ImplicitInstance.h"
#include "preferences/Preferences.h"

namespace {

fw::ImplicitInstance<WNDMain>& TheInstance() {
    static fw::ImplicitInstance<WNDMain> instance;
    return instance;
}

constexpr fw::Integer kNotStored = -10000;

} // namespace

WNDMain::WNDMain() {
    Title("Brannic Rankvane");
    MinWidth(400);
    MinHeight(300);
    Width(760);
    Height(520);
    LSTWebSites = new cLSTWebSites(this);
    LSTWebSites->SetBounds(12, 12, 736, 496);
    LSTWebSites->LockLeft(true);
    LSTWebSites->LockTop(true);
    LSTWebSites->LockRight(true);
    LSTWebSites->LockBottom(true);
    LSTWebSites->ColumnCount(1);
    LSTWebSites->HasHeading(true);
    LSTWebSites->Heading(0, "Websites");

    // The keyword list in the column right of the site list.
    LSTWebSites->SetBounds(0, 19, 200, 459);
    LSTWebSites->LockRight(false);
    LSTKeyWORDS = new cLSTKeywords(this);
    LSTKeyWORDS->SetBounds(200, 19, 200, 428);
    LSTKeyWORDS->LockLeft(true);
    LSTKeyWORDS->LockTop(true);
    LSTKeyWORDS->LockBottom(true);
}

WNDMain* WNDMain::Instance() {
    return TheInstance().Get();
}

WNDMain* WNDMain::Peek() {
    return TheInstance().Peek();
}

void WNDMain::Event_Open() {
    const fw::Integer left = Preferences::IntegerValue("Main_Left", kNotStored);
    const fw::Integer top = Preferences::IntegerValue("Main_Top", kNotStored);
    const fw::Integer width = Preferences::IntegerValue("Main_Width", kNotStored);
    const fw::Integer height = Preferences::IntegerValue("Main_Height", kNotStored);
    if (width != kNotStored && height != kNotStored && width > 0 && height > 0) {
        Width(width);
        Height(height);
    }
    if (left != kNotStored && top != kNotStored) {
        Left(left);
        Top(top);
    }
    WindowMenuWindow::Event_Open();
}

void WNDMain::Event_Close() {
    Preferences::SetIntegerValue("Main_Left", Left());
    Preferences::SetIntegerValue("Main_Top", Top());
    Preferences::SetIntegerValue("Main_Width", Width());
    Preferences::SetIntegerValue("Main_Height", Height());
    WindowMenuWindow::Event_Close();
    // Nothing of the application can be reached without its main window on
    // this desktop (no menu bar of its own, no dock): closing it quits.
    if (fw::Application* app = fw::Application::Instance(); app && !app->Quitting()) app->Quit();
}

void WNDMain::AppBroughtToFront() {
    if (!DBGlobals::MyDB) return;
    fw::Array<fw::String> urls;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetURLS(urls, ids);
    if (urls.Count() == LSTWebSites->ListCount()) return;
    LSTWebSites->LoadURLSFromDB();
    LSTWebSites->Refresh();
    LSTWebSites->ScrollBarVertical(true);
}

void WNDMain::ShowResults() {
    if (!dateToSearch.empty() || !DBGlobals::MyDB) return;
    const fw::Int64 site = LSTWebSites->GetIDForSelectedURL();
    if (site >= 0) dateToSearch = DBGlobals::MyDB->GetMaxDateForUrl(site);
}
