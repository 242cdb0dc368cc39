// Not a test: draws the web-site and keyword lists with a few rows, one site
// selected, and saves the window as a PNG (argument: the file) to look at;
// a second argument gets the optimisation dialog.
#include "ListsTestSupport.h"
#include "mainwindow/WNDOptimizeDatabase.h"
#include "mainwindow/cLSTKeywords.h"
#include "mainwindow/cLSTWebSites.h"

#include <QWidget>

namespace {

class ShotWindow : public fw::Window {
public:
    ShotWindow() {
        Width(400);
        Height(260);
        sites = new cLSTWebSites(this);
        sites->SetBounds(0, 0, 200, 260);
        keywords = new cLSTKeywords(this);
        keywords->SetBounds(200, 0, 200, 260);
        sites->GetButtonCaption = [this](fw::Integer row) {
            return sites->isURL(row)
                       ? fw::Str(DBGlobals::MyDB->GetKeywordsCountForURL(sites->GetIDForRow(row)))
                       : fw::String();
        };
    }
    cLSTWebSites* sites;
    cLSTKeywords* keywords;
};

} // namespace

int main(int argc, char** argv) {
    testkit::SourceBundle().SetUp();
    liststest::Database db;
    auto* w = fw::Window::New<ShotWindow>();
    w->sites->LoadURLSFromDB();
    w->sites->AddURL("www.it's-a-site.example");
    w->sites->AddURL("www.a-rather-long-site-name-that-cannot-fit.example/with/a/path");
    const fw::Int64 id = w->sites->GetIDForRow(1);
    for (const char* k : {"rank tracker", "seo tools", "caf\xC3\xA9 cr\xC3\xA8me"})
        w->keywords->AddKeywords(k, id, false);
    w->sites->ListIndex(1);
    w->keywords->ListIndex(1);
    w->Show();
    liststest::Flush();
    QWidget* top = w->Widget();
    top->grab().save(argc > 1 ? argv[1] : "lists.png");
    if (argc > 2) { // a second file: the optimisation dialog
        auto* d = WNDOptimizeDatabase::Instance();
        d->Show();
        liststest::Flush();
        d->Widget()->grab().save(argv[2]);
    }
    return 0;
}
