#pragma once
// Shared by the report tests: one offscreen application, bundle pictures from
// the source tree, message boxes recorded, a rank database in a temporary
// folder installed as the application's, with one web site, its keywords and
// checks written the way rank checks store them, and fresh preferences.
#include "app/MenuBar1.h"
#include "common/TestWindows.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "filters/FilterDetails.h"
#include "preferences/Preferences.h"

#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/Unhandled.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reportstest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "reports_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The source tree's bundle, and the filter record's class registered as the
// application registers it.
class BundleEnvironment : public testkit::SourceBundle {
public:
    void SetUp() override {
        SourceBundle::SetUp();
        FilterDetails::Register();
    }
};

inline ::testing::Environment* const kBundle = ::testing::AddGlobalTestEnvironment(new BundleEnvironment);

using testkit::CloseAll;
using testkit::Flush;
using testkit::WaitFor;

// Output of a command line tool run on a file; "" when it fails to start.
inline std::string Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return std::string();
    return (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
}

struct Check {
    fw::Int64 keywordId;
    fw::Int64 engineId;
    int rank;
    const char* url;
    const char* title;
    bool found;
    int lastRank;
    int change;
};

// A fresh rank database as DBGlobals::MyDB and fresh preferences.
struct ReportDatabase {
    // The application and its menu bar come first: windows list themselves in
    // the Window menu.
    std::unique_ptr<fw::Application> app = MakeApp();
    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    std::shared_ptr<RankDB> db = std::make_shared<RankDB>();
    fw::Int64 site = 0;
    std::vector<fw::Int64> keywords;

    std::vector<std::string> unhandled;

    static std::unique_ptr<fw::Application> MakeApp() {
        EnsureApp();
        MenuBar1::Release();
        auto app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
        return app;
    }

    ReportDatabase() {
        fw::SetUnhandledExceptionHandler([this](fw::RuntimeException& e) {
            unhandled.push_back(e.Type().str() + ": " + e.Message().str());
        });
        Preferences::Reset();
        db->NewDB("Reports", fw::FolderItem(fw::String(dir.path().toStdString())));
        DBGlobals::MyDB = db;
        DBGlobals::SetColumns();
        site = db->AddURL("www.example.com");
        // Engines 1 and 2 under names that sort in id order.
        db->LinksDb->SQLExecute("UPDATE searchengines SET name='Engine One' WHERE id=1");
        db->LinksDb->SQLExecute("UPDATE searchengines SET name='Engine Two' WHERE id=2");
        db->CommitDB();
    }
    ~ReportDatabase() {
        CloseAll();
        fw::SetUnhandledExceptionHandler(nullptr);
        DBGlobals::MyDB.reset();
        Preferences::Reset();
        MenuBar1::Release();
    }
    fw::Int64 AddKeyword(const char* keyword) {
        const fw::Int64 id = db->AddKeywordForURL(keyword, site);
        keywords.push_back(id);
        return id;
    }
    void AddCheck(const fw::Date& when, const Check& c, fw::Int64 siteId = 0) {
        db->LinksDb->SQLExecute("INSERT INTO checks (keywordId, found, urlId, seId, rank, title, foundurl, "
                                "dateChecked, lastRank, "
                                "change) VALUES (?,?,?,?,?,?,?,?,?,?)",
                                fw::SQLiteDatabase::Params{
                                    fw::DatabaseValue(c.keywordId), fw::DatabaseValue(c.found ? 1 : 0),
                                    fw::DatabaseValue(siteId ? siteId : site), fw::DatabaseValue(c.engineId),
                                    fw::DatabaseValue(c.rank), fw::DatabaseValue(fw::String(c.title)),
                                    fw::DatabaseValue(fw::String(c.url)),
                                    fw::DatabaseValue(when.SQLDateTime()), fw::DatabaseValue(c.lastRank),
                                    fw::DatabaseValue(c.change)});
        EXPECT_FALSE(db->LinksDb->Error()) << db->LinksDb->ErrorMessage().str();
        db->CommitDB();
    }
    fw::Int64 Count(const char* sql) {
        auto rs = db->SQLSelect(sql);
        return rs && !rs->EOF_() ? rs->IdxField(1).Int64Value() : -1;
    }
};

// A saved result filter.
inline fw::Ref<FilterDetails> Filter(const char* name, const char* where, const char* columns,
                                     const char* groupBy) {
    auto f = fw::New<FilterDetails>();
    f->FIltername = name;
    f->Where = where;
    f->Columns = columns;
    f->GroupBy = groupBy;
    return f;
}

} // namespace reportstest
