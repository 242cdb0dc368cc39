#pragma once
// Shared by the graph tests: one offscreen application, bundle pictures from
// the source tree, a fresh rank database installed as the application's with
// helpers to store sites, keywords, engines and checks, message boxes
// recorded, the preferences store emptied and the graph palette built in.
#include "app/MenuBar1.h"
#include "common/TestWindows.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/Random.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"

#include "framework/gui/Listbox.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/RectControl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace graphstest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "graphs_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    // The application object with its menu bar: document windows list
    // themselves in its Window menu.
    static fw::Application* application = [] {
        auto* a = new fw::Application();
        a->MenuBar(MenuBar1::Instance());
        return a;
    }();
    (void)application;
    return *app;
}

inline ::testing::Environment* const kBundle = ::testing::AddGlobalTestEnvironment(new testkit::SourceBundle);

using testkit::CloseAll;
using testkit::Flush;
using testkit::WaitFor;

// A fresh rank database as DBGlobals::MyDB, an empty preferences store, the
// built-in palette and a fixed random source, for the life of the object.
struct Database {
    // The application first: making it installs its own dialog presenter,
    // which the scripted one below then replaces.
    struct AppFirst {
        AppFirst() { EnsureApp(); }
    } appFirst;
    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    std::shared_ptr<RankDB> db = std::make_shared<RankDB>();

    Database() {
        EnsureApp();
        Preferences::Reset();
        Preferences::TestSetup();
        MGlobals::GraphColors().Clear();
        MGlobals::LoadGraphColors();
        fw::SetRandomSource([] { return 0.5; });
        db->NewDB("Graphs", fw::FolderItem(fw::String(dir.path().toStdString())));
        DBGlobals::MyDB = db;
    }
    ~Database() {
        CloseAll();
        DBGlobals::MyDB.reset();
        fw::SetRandomSource({});
        Preferences::Reset();
    }
    fw::Int64 Engine(const char* name, const char* country = "US") {
        db->SQLExecute("INSERT INTO searchengines (name, url, country, parsecode) VALUES (?, '', ?, '')",
                       {fw::DatabaseValue(fw::String(name)), fw::DatabaseValue(fw::String(country))});
        return db->LastRowID();
    }
    fw::Int64 Site(const char* url) { return db->AddURL(url); }
    fw::Int64 Keyword(const char* keyword, fw::Int64 site) { return db->AddKeywordForURL(keyword, site); }
    void Check(fw::Int64 keyword, fw::Int64 site, fw::Int64 engine, int rank, const char* foundURL,
               const char* date, int found = 1) {
        db->SQLExecute(
            "INSERT INTO checks (keywordId, found, urlId, seId, rank, title, foundurl, dateChecked) "
            "VALUES (?, ?, ?, ?, ?, '', ?, ?)",
            {fw::DatabaseValue(keyword), fw::DatabaseValue(fw::Int64(found)), fw::DatabaseValue(site),
             fw::DatabaseValue(engine), fw::DatabaseValue(fw::Int64(rank)),
             fw::DatabaseValue(fw::String(foundURL)), fw::DatabaseValue(fw::String(date))});
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& s : dialogs->shown)
            out.push_back(s.Main.str() + s.Informative.str());
        return out;
    }
};

// Answers pop-up menus from a script: each entry is the row to choose (-1: dismiss).
struct ScriptedMenus {
    explicit ScriptedMenus(std::vector<int> picks) : picks(std::move(picks)) {
        previous = fw::MenuItem::SetPopUpChooser(
            [this](const fw::MenuItem::Ptr& menu, fw::Integer x, fw::Integer y) {
                shownAt.emplace_back(x, y);
                const int pick = next < this->picks.size() ? this->picks[next++] : -1;
                return pick >= 0 ? menu->Item(pick) : nullptr;
            });
    }
    ~ScriptedMenus() { fw::MenuItem::SetPopUpChooser(previous); }
    std::vector<int> picks;
    size_t next = 0;
    std::vector<std::pair<fw::Integer, fw::Integer>> shownAt;
    fw::MenuItem::PopUpChooser previous;
};

// Mouse input on a control's widget (local coordinates).
inline void Mouse(fw::RectControl* c, QEvent::Type type, int x, int y) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, y), c->Widget()->mapToGlobal(QPointF(x, y)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(c->Widget(), &e);
}
inline void ClickControl(fw::RectControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

// Mouse input on a list (control coordinates), through its viewport.
inline QWidget* Viewport(fw::Listbox* l) {
    return static_cast<QAbstractScrollArea*>(l->Widget())->viewport();
}
inline void ListMouse(fw::Listbox* l, QEvent::Type type, int x, int y) {
    QWidget* vp = Viewport(l);
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, vp->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
}
inline void ClickList(fw::Listbox* l, int x, int y) {
    ListMouse(l, QEvent::MouseButtonPress, x, y);
    ListMouse(l, QEvent::MouseButtonRelease, x, y);
}
// Clicks the check box of a row of a one-column list.
inline void TickRow(fw::Listbox* l, int row) {
    const int h = l->RowHeight();
    const int top = l->HasHeading() ? l->HeaderHeight() : 0;
    ClickList(l, 8, top + row * h + h / 2);
}
inline void DoubleClickList(fw::Listbox* l, int x, int y) {
    ClickList(l, x, y);
    QWidget* vp = Viewport(l);
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    QMouseEvent e(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
    ListMouse(l, QEvent::MouseButtonRelease, x, y);
}
inline void Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Runs `step` once the next modal loop is running.
inline void WhenModal(std::function<void()> step) {
    QTimer::singleShot(0, [step = std::move(step)] { step(); });
}

} // namespace graphstest
