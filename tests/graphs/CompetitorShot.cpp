// Not a test: fills a rank database with three sites, their keywords and two
// months of checks, opens the competitor window for the first site, ticks
// keywords, opens the legend, and saves what the windows show as PNG files
// in the folder given as the argument (default: the current folder).
#include "GraphsTestSupport.h"

#include "controls/TigerButton.h"
#include "framework/gui/PushButton.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDAdvancedCompare.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/WNDLegend.h"
#include "graphs/cLSTLibraryList.h"
#include "mainwindow/cLSTWebSites.h"

#include <QTimer>
#include <QWidget>

#include <type_traits>

namespace {

void Save(fw::Window* w, const std::string& path) {
    graphstest::Flush();
    w->Widget()->grab().save(QString::fromStdString(path));
}

} // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    testkit::SourceBundle().SetUp();
    graphstest::Database d;
    const auto google = d.Engine("Google", "US"), bing = d.Engine("Bing", "US");
    (void)bing;
    const char* sites[] = {"www.mine.example", "www.rival-one.example", "www.rival-two.example"};
    const char* words[] = {"rank tracker", "seo \"tools\" <b>bold</b>", "keyword positions", "serp monitor"};
    std::vector<fw::Int64> siteIds;
    for (int s = 0; s < 3; ++s) {
        siteIds.push_back(d.Site(sites[s]));
        for (int k = 0; k < 4; ++k) {
            const auto kw = d.Keyword(words[k], siteIds.back());
            for (int day = 0; day < 60; day += 3) {
                char date[32];
                std::snprintf(date, sizeof date, "2024-%02d-%02d 09:00:00", 1 + day / 30, 1 + day % 30);
                const int rank = 1 + (s * 7 + k * 5 + day * (s + 1)) % (12 + 6 * k);
                d.Check(kw, siteIds.back(), google, rank,
                        (std::string("http://") + sites[s] + "/page" + std::to_string(k)).c_str(), date);
            }
        }
    }
    d.db->CommitDB();

    WNDCompareGraph* w = WNDCompareGraph::Instance();
    w->PopSearchEngines->ListIndex(w->PopSearchEngines->GetRowByRowTag(fw::Variant(google)));
    w->Showme(siteIds[0]);
    w->LSTWebsites->CellCheck(2, 0, true);
    w->LSTWebsites_CellAction(2, 0);
    for (int row : {1, 2, 7, 9})
        if (row < w->LSTKeywords->ListCount()) {
            w->LSTKeywords->CellCheck(row, 0, true);
            w->LSTKeywords_CellAction(row, 0);
        }
    w->LSTKeywords->ListIndex(2);
    graphstest::WaitFor([&] { return w->cGraphCompare->NumberOfCurves() > 0; }, 3000);
    Save(w, dir + "competitor.png");
    WNDLegend* legend = WNDLegend::Instance();
    legend->AddCurves(w->cGraphCompare);
    Save(legend, dir + "legend.png");
    legend->AddCurves(nullptr);
    Save(legend, dir + "legend-empty.png");
    legend->Close();

    // Save Analysis...: the form, typed into, then OK.
    auto find = [](auto* none) {
        using W = std::remove_pointer_t<decltype(none)>;
        for (int i = 0; i < fw::Window::WindowCount(); ++i)
            if (auto* f = dynamic_cast<W*>(fw::Window::WindowAt(i))) return f;
        return static_cast<W*>(nullptr);
    };
    QTimer::singleShot(300, [&] {
        WNDAskWindow* form = find(static_cast<WNDAskWindow*>(nullptr));
        if (!form) return;
        form->EditField1s[1]->Text("Mine against rival one");
        Save(form, dir + "form.png");
        form->BtOK->Push();
    });
    w->TBSaveAnalysis_Action();
    // Advanced...: the sheet over the window.
    QTimer::singleShot(300, [&] {
        WNDAdvancedCompare* sheet = find(static_cast<WNDAdvancedCompare*>(nullptr));
        if (!sheet) return;
        Save(sheet, dir + "sheet.png");
        sheet->txtGraphTitle->Text("Mine against rival one, 2024");
        sheet->PushButton1->Push();
    });
    w->PushButton1_Action();
    // Reload through the pop-up after changing the ticks, then look again.
    w->LSTWebsites->CellCheck(2, 0, false);
    w->LSTWebsites_CellAction(2, 0);
    w->popTemplates->ListIndex(2);
    w->popTemplates_UserChange();
    Save(w, dir + "competitor-reloaded.png");
    return 0;
}
