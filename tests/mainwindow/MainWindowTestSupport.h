#pragma once
// Shared by the main-window tests: the window opened offscreen over a small
// rank database made by the test, private preferences, recorded message
// boxes, and helpers that read the results table back as text.
#include "ListsTestSupport.h"
#include "app/MenuBar1.h"
#include "controls/GradientCanvas.h"
#include "controls/TBFilterList.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "framework/gui/Application.h"
#include "mainwindow/WNDMain.h"
#include "mainwindow/cLSTKeywords.h"
#include "mainwindow/cLSTWebSites.h"
#include "preferences/GraphColors.h"
#include "preferences/MGlobalsResources.h"
#include "preferences/Preferences.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mwtest {

// Site 1 "https://www.mysite.example/" with keywords 1 "seo tools", 2 "it's"
// and 3 "rank"; engines 1 "Google US" and 2 "Google CA". The newest check
// (2026-01-02 10:00:00) holds the site's own pages a (seo tools, US, rank 3),
// b (it's, CA, 7) and c (rank, US, 12) and a competitor on "it's" (US, 1);
// an older check (2026-01-01 10:00:00) holds page a at rank 5.
class WindowTest : public ::testing::Test {
protected:
    static constexpr const char* kNewest = "2026-01-02 10:00:00";
    static constexpr const char* kOlder = "2026-01-01 10:00:00";

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        QDir().mkpath(home.path() + "/data"); // the application makes it at start-up
        Preferences::Reset();
        Preferences::TestSetup();
        if (DBGlobals::DBColumns.Count() == 0) DBGlobals::SetColumns();
        MGlobals::LoadResources();
        MGlobals::IsCheckingRanking = false;
        Exec("DELETE FROM urls");
        Exec("DELETE FROM keywords");
        Exec("DELETE FROM checks");
        Exec("INSERT INTO urls (id, url) VALUES (1, 'https://www.mysite.example/'), (2, "
             "'http://www.empty.example')");
        Exec("INSERT INTO keywords (id, urlId, keyword) VALUES (1, 1, 'seo tools'), (2, 1, 'it''s'), (3, 1, "
             "'rank')");
        Check(1, 1, 3, 1, "https://www.mysite.example/a", "A, \"quoted\" title", 2, 5, kNewest);
        Check(2, 2, 7, 1, "https://www.mysite.example/b", "B", -2, 5, kNewest);
        Check(3, 1, 12, 1, "https://www.mysite.example/c", "C", 0, 12, kNewest);
        Check(2, 1, 1, 0, "https://other.example/x", "Other", 0, 1, kNewest);
        Check(1, 1, 5, 1, "https://www.mysite.example/a", "A", 0, 5, kOlder);
        db.db->CommitDB();
        w = WNDMain::Instance();
        w->LSTWebSites->LoadURLSFromDB();
        liststest::Flush();
    }
    void TearDown() override {
        // Without an application, closing the main window quits nothing: a
        // quit would leave every later modal loop returning at once.
        app.reset();
        liststest::CloseAll();
        WNDMain::ChooseSaveFile = nullptr;
        WNDMain::ChooseKeywordFile = nullptr;
        MGlobals::IsCheckingRanking = false;
    }

    void Exec(const std::string& sql) { db.db->SQLExecute(fw::String(sql)); }
    void Check(int keyword, int engine, int rank, int found, const char* url, const char* title, int change,
               int lastRank, const char* date) {
        db.db->SQLExecute("INSERT INTO checks (keywordId, found, urlId, seId, rank, foundurl, title, change, "
                          "lastRank, dateChecked) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
                          {fw::DatabaseValue(fw::Int64(keyword)), fw::DatabaseValue(fw::Int64(found)),
                           fw::DatabaseValue(fw::Int64(engine)), fw::DatabaseValue(fw::Int64(rank)),
                           fw::DatabaseValue(url), fw::DatabaseValue(title),
                           fw::DatabaseValue(fw::Int64(change)), fw::DatabaseValue(fw::Int64(lastRank)),
                           fw::DatabaseValue(date)});
    }
    void SelectSite(int row) {
        w->LSTWebSites->ListIndex(row);
        liststest::Flush();
    }
    // The table as text: a header row as "H:value", a result row as its
    // cells joined by "|" with "*" in front when tagged as the user's own.
    std::vector<std::string> Table() {
        std::vector<std::string> rows;
        MegaListbox* t = w->LSTResults;
        for (int r = 0; r < t->ListCount(); ++r) {
            const fw::Variant tag = t->CellTag(r, 0);
            const std::string tagText = tag.IsNull() ? "" : tag.StringValue().str();
            if (tagText == "<h>") {
                rows.push_back("H:" + t->Cell(r, 0).str());
                continue;
            }
            std::string row = tagText == "<b>" ? "*" : "";
            for (int c = 0; c < t->ColumnCount(); ++c)
                row += (c ? "|" : "") + t->Cell(r, c).str();
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Headings() {
        std::vector<std::string> h;
        for (int c = 0; c < w->LSTResults->ColumnCount(); ++c)
            h.push_back(w->LSTResults->Heading(c).str());
        return h;
    }
    std::vector<std::string> Keywords() {
        std::vector<std::string> k;
        for (int r = 0; r < w->LSTKeyWORDS->ListCount(); ++r)
            k.push_back(w->LSTKeyWORDS->Cell(r, 0).str());
        return k;
    }
    int KeywordRow(const char* text) {
        for (int r = 0; r < w->LSTKeyWORDS->ListCount(); ++r)
            if (w->LSTKeyWORDS->Cell(r, 0) == text) return r;
        return -1;
    }
    void PressView(const char* tag) {
        w->GradientCanvas1->Pressbutton(w->GradientCanvas1->GetButtonIndexByTag(tag));
        liststest::Flush();
    }

    static std::unique_ptr<fw::Application> MakeApp() {
        liststest::EnsureApp();
        MenuBar1::Release();
        auto app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
        return app;
    }

    QTemporaryDir home;
    // The application with its menu bar comes first: the window lists itself in the Window menu.
    std::unique_ptr<fw::Application> app = MakeApp();
    liststest::Database db;
    WNDMain* w = nullptr;
};

} // namespace mwtest
