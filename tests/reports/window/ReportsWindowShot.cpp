// Not a test: opens the reports window for a site with checks, selects a
// section, waits for the preview and saves the window as a PNG (argument: the
// file) to look at; a second argument receives the exported report PDF.
#include "../ReportsTestSupport.h"

#include "reports/render/ReportUpdater.h"
#include "reports/window/WNDReports.h"

#include "controls/lists/MegaListbox.h"
#include "preferences/TransportableArray.h"

#include "framework/threads/Timer.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"

#include <QWidget>
#include <cstdio>

using namespace reportstest;

// Exits with 2 without a PNG path, with 1 if saving the PNG fails, and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    EnsureApp();
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    // Resources come from RANKVANE_SOURCE_DIR plus "/resources", or from "./resources" when that
    // variable is unset.
    macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
    FilterDetails::Register();
    int status = 0;
    {
        ReportDatabase db;
        const char* words[] = {"blue widgets", "red widgets", "green gadgets", "widget repair",
                               "cheap widgets"};
        std::vector<fw::Int64> ids;
        for (const char* w : words)
            ids.push_back(db.AddKeyword(w));
        // Six check dates three days apart, from the 1st to the 16th (1 + 5 × 3). Ranks are 1 + (i
        // × 7 + day × 3) % 25, so they stay within 1 to 25. For example, keyword 2 on day 4 gets 1
        // + (14 + 12) % 25 = 2.
        for (int day = 0; day < 6; ++day) {
            const fw::Date when(2024, 3, 1 + day * 3, 10, 0, 0);
            for (size_t i = 0; i < ids.size(); ++i) {
                const int rank = 1 + static_cast<int>((i * 7 + day * 3) % 25);
                db.AddCheck(when,
                            {ids[i], 1, rank, "http://www.example.com/page", "A page", true, rank + 1, 1});
                db.AddCheck(when, {ids[i], 2, rank + 2, "http://www.example.com/", "Home", true, rank, -2});
            }
        }
        auto filters = fw::New<TransportableArray>();
        filters->Append(Filter("Top Results", "rank <= 20", "keyword,foundurl,rank,change", "name"));
        filters->Append(Filter("All Results", "rank > 0", "keyword,title,rank,lastRank,change", "name"));
        Preferences::SetObjectValue("Filters", filters);

        WNDReports* w = WNDReports::Instance();
        w->ShowMe(db.site);
        w->AddNewReportText();
        // Waits until the update thread has finished and both timers are idle, so the added text
        // is in place before a section is chosen.
        WaitFor([w] {
            return w->ThreadUpdater && w->ThreadUpdater->State() == fw::Thread::NotRunning &&
                   w->TMRReDoScan->Mode() == 0 && w->TMRUpdateReport->Mode() == 0;
        });
        w->LSTFilters->ListIndex(0);
        Flush();
        // The condition is never true, so this always waits the full 500 for the preview to finish
        // drawing.
        WaitFor([] { return false; }, 500);
        if (!w->Widget()->grab().save(QString::fromLocal8Bit(argv[1]))) status = 1;
        if (argc > 2) w->RenderTemplate(fw::FolderItem(fw::String(argv[2])));
        // Queues answer 2, marked "Don't Save" in the templates test, for any question the window
        // asks after this point.
        db.dialogs->answers.push_back(2);
    }
    return status;
}
