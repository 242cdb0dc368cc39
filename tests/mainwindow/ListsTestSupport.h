#pragma once
// Shared by the main-window list tests: one offscreen application, a rank
// database made in a temporary folder and installed as the application's,
// message boxes recorded, and a window holding the list under test.
#include "common/TestWindows.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace liststest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "mainwindow_lists_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline ::testing::Environment* const kBundle = ::testing::AddGlobalTestEnvironment(new testkit::SourceBundle);

using testkit::CloseAll;
using testkit::Flush;

// A fresh rank database as DBGlobals::MyDB for the life of the object.
struct Database {
    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    std::shared_ptr<RankDB> db = std::make_shared<RankDB>();

    Database() {
        EnsureApp();
        db->NewDB("Lists", fw::FolderItem(fw::String(dir.path().toStdString())));
        DBGlobals::MyDB = db;
    }
    ~Database() {
        CloseAll();
        DBGlobals::MyDB.reset();
    }
    // Makes every insert into `table` fail.
    void RefuseInserts(const char* table) {
        db->SQLExecute(fw::String("CREATE TRIGGER refuse_") + table + " BEFORE INSERT ON " + table +
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        db->CommitDB();
    }
    // Rows of a query, fields joined by "|".
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> rows;
        auto rs = db->SQLSelect(sql);
        if (!rs) return {"query failed"};
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::string row;
            for (int c = 1; c <= rs->FieldCount(); ++c) {
                if (c > 1) row += "|";
                row += rs->IdxField(c).StringValue().str();
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// The window raises the list's Open when it opens; `prepare` runs before.
template <class List> class ListWindow : public fw::Window {
public:
    explicit ListWindow(std::function<void(List*)> prepare = {}) {
        Width(260);
        Height(300);
        list = new List(this);
        list->SetBounds(0, 0, 200, 300);
        if (prepare) prepare(list);
    }
    List* list;
};

} // namespace liststest
