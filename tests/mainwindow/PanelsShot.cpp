// Not a test: pictures of the side panels to look at. Arguments: the folder
// to write history.png, history-details.png, import.png and tip-up.png,
// tip-down.png into. Each panel
// is drawn over a mid-grey backdrop, as it would float over a window.
#include "ListsTestSupport.h"
#include "SideWindowsTestSupport.h"
#include "mainwindow/DRWHistory.h"
#include "mainwindow/WNDImportKeywords.h"
#include "mainwindow/WNDTips.h"
#include "support/Resources.h"

#include "platform/lists/MixedStateListbox.h"

#include <QPainter>
#include <QWidget>

namespace {

// Flush lets pending drawing finish before the grab. The panel is painted at (20,20) on an image
// 40 pixels wider and taller, which leaves a 20-pixel grey border on every side.
void Save(fw::Window* w, const QString& file) {
    liststest::Flush();
    const QImage panel = w->Widget()->grab().toImage();
    QImage shot(panel.size() + QSize(40, 40), QImage::Format_RGB32);
    shot.fill(QColor(150, 150, 150));
    QPainter(&shot).drawImage(20, 20, panel);
    shot.save(file);
}

} // namespace

// With no argument the pictures go into the current folder.
int main(int argc, char** argv) {
    testkit::SourceBundle().SetUp();
    liststest::Database db;
    liststest::FakeMainWindow main;
    const QString folder = argc > 1 ? argv[1] : ".";
    db.db->SQLExecute("DELETE FROM checks");
    // Two engines with their own ids, so the history holds rows for each engine.
    db.db->SQLExecute(
        "INSERT INTO searchengines (id, name) VALUES (9001, 'Engine One'), (9002, 'Engine Two')");
    const fw::Int64 site = db.db->AddURL("www.example.com");
    const fw::Int64 keyword = db.db->AddKeywordForURL("rank tracker", site);
    // Ten dates for each of two engines gives 20 checks, all found at rank 4, to fill the history
    // list.
    for (const char* date :
         {"2026-02-01 09:15:00", "2026-02-08 10:30:45", "2026-02-15 18:05:10", "2026-02-22 07:00:00",
          "2026-03-01 12:00:00", "2026-03-08 13:45:00", "2026-03-15 14:10:00", "2026-03-22 16:20:00",
          "2026-03-29 19:30:00", "2026-04-05 20:40:00"})
        for (int engine : {9001, 9002})
            db.db->SQLExecute(
                "INSERT INTO checks (keywordId, found, urlId, seId, rank, dateChecked) VALUES (" +
                fw::Str(keyword) + ", 1, " + fw::Str(site) + ", " + fw::Str(engine) + ", 4, '" + date + "')");
    db.db->CommitDB();
    main.site = site;

    DRWHistory* drawer = DRWHistory::Instance();
    // The second history row is chosen before the first picture. Then the details are opened and
    // the drawer is saved again, closed, and the import panel is built.
    drawer->LSTHistory->ListIndex(1);
    Save(drawer, folder + "/history.png");
    drawer->FWPDetails_Action();
    Save(drawer, folder + "/history-details.png");
    drawer->CloseNow();

    WNDImportKeywords* panel = WNDImportKeywords::Instance();
    // Fixture files are read from tests/fixtures/keywords under the folder named by this
    // environment variable, or under "." when it is unset.
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    for (const char* file : {"comma.txt", "windows-1252.txt", "apostrophe-emoji.txt"})
        panel->LoadFile(fw::FolderItem(fw::String(std::string(source ? source : ".") +
                                                  "/tests/fixtures/keywords/" + file)),
                        &main);
    panel->ListBox1->CheckboxValue(1, 0, 0);
    panel->ListBox1->ListIndex(2);
    Save(panel, folder + "/import.png");
    panel->CloseNow();

    // One entry per tip picture: the arrow direction, the icon resource, the text and the output
    // file name.
    const struct {
        fw::Integer arrow;
        const char* icon;
        const char* text;
        const char* file;
    } tips[] = {
        {TipsWindow::ArrowUp, "step1.png",
         "Add the websites that you would like to check search engine rankings for here.", "/tip-up.png"},
        {TipsWindow::ArrowDown, "step3.png",
         "Finally, check your website ranking in over 50 search engines here.", "/tip-down.png"},
    };
    // A new tip window is made, placed at (200,200), saved and closed for each entry, so no
    // settings carry over from the previous tip.
    for (const auto& t : tips) {
        auto* tip = fw::Window::New<WNDTips>();
        tip->ArrowDirection = t.arrow;
        tip->msg(t.text);
        tip->Icon(Resources::GetPNGPicture(t.icon));
        tip->ShowAt(200, 200);
        Save(tip, folder + t.file);
        tip->CloseNow();
    }
    // Processes the close events still pending before the program ends.
    liststest::Flush();
    return 0;
}
