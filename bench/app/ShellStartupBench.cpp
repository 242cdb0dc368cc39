// Start-up and quit of the application, in process and offscreen: from
// creating the application object to the main window's first paint, on a
// profile whose rank database holds 4.4 million check rows and on a first
// launch (database created); and the whole quit. The baseline is a bare Qt
// program showing one window with a menu bar of the same items.
#include "LargeRankFile.h"
#include "app/App.h"
#include "app/Lifecycle.h"
#include "app/MenuBar1.h"
#include "common/BenchGuards.h"
#include "database/RankDB.h"
#include "framework/core/Date.h"
#include "framework/gui/GuiApplication.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "mainwindow/WNDMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 7;

// Calls `onPaint` at the first paint of a widget that `belongs` accepts.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(QWidget*)> belongs, std::function<void()> onPaint)
        : m_belongs(std::move(belongs)), m_onPaint(std::move(onPaint)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!m_done && e->type() == QEvent::Paint && o->isWidgetType() &&
            m_belongs(static_cast<QWidget*>(o))) {
            m_done = true;
            // After this paint has been delivered.
            QTimer::singleShot(0, [cb = m_onPaint] { cb(); });
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> m_belongs;
    std::function<void()> m_onPaint;
    bool m_done = false;
};

struct AppTimes {
    double created = 0; // App built, menu bar and handlers bound
    double opened = 0;  // Open done (preferences, database, main window built)
    double toPaint = 0;
    double quit = 0;
};

AppTimes RunApp() {
    AppTimes t;
    QElapsedTimer clock;
    clock.start();
    double quitStart = 0;
    fw::Integer code = 0;
    {
        App app;
        Lifecycle::Startup(app);
        t.created = clock.nsecsElapsed() / 1e6;
        app.Open = [&] { t.opened = clock.nsecsElapsed() / 1e6; };
        FirstPaint watch(
            [](QWidget* w) {
                WNDMain* main = WNDMain::Peek();
                return main && (w == main->Widget() || main->Widget()->isAncestorOf(w));
            },
            [&] {
                t.toPaint = clock.nsecsElapsed() / 1e6;
                quitStart = clock.nsecsElapsed() / 1e6;
                app.Quit();
            });
        code = app.Run();
    }
    Lifecycle::Finalize();
    t.quit = clock.nsecsElapsed() / 1e6 - quitStart;
    if (code != 0) std::printf("application ended with %d\n", code);
    return t;
}

// The same menu titles and items as the application's bar, on a plain window.
void FillMenus(QMenuBar* bar, const fw::MenuItem& model) {
    for (fw::Integer i = 0; i < model.Count(); ++i) {
        auto item = model.Item(i);
        QMenu* menu = bar->addMenu(QString::fromStdString(item->Text().str()));
        std::function<void(QMenu*, const fw::MenuItem&)> fill = [&](QMenu* m, const fw::MenuItem& parent) {
            for (fw::Integer j = 0; j < parent.Count(); ++j) {
                auto child = parent.Item(j);
                if (child->IsSeparator()) {
                    m->addSeparator();
                } else if (child->Count() > 0) {
                    fill(m->addMenu(QString::fromStdString(child->Text().str())), *child);
                } else {
                    QAction* a = m->addAction(QString::fromStdString(child->Text().str()));
                    a->setShortcut(QKeySequence(QString::fromStdString(child->ShortcutDisplayText().str())));
                }
            }
        };
        fill(menu, *item);
    }
}

double RunBare(const fw::MenuItem& model) {
    QElapsedTimer clock;
    clock.start();
    double painted = 0;
    {
        QMainWindow window;
        window.resize(760, 520);
        FillMenus(window.menuBar(), model);
        QEventLoop loop;
        FirstPaint watch([&](QWidget* w) { return w == &window || window.isAncestorOf(w); },
                         [&] {
                             painted = clock.nsecsElapsed() / 1e6;
                             loop.quit();
                         });
        window.show();
        loop.exec();
    }
    return painted;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const QString data = dir.path() + "/data", config = dir.path() + "/config";
    QDir().mkpath(data + "/Dari Vedudoz");
    QDir().mkpath(config);
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    fw::GuiApplication qapp(argc, argv);
    benchsupport::NoDialogs::Install();
    macos::SetMainBundleResourcesFolder(QString(RANKVANE_RESOURCES_DIR).toStdString());

    // First launches: an empty profile each time.
    std::vector<double> firstPaint, firstQuit;
    for (int i = 0; i < kRuns; ++i) {
        QDir(data).removeRecursively();
        QDir(config).removeRecursively();
        QDir().mkpath(config);
        const AppTimes t = RunApp();
        firstPaint.push_back(t.toPaint);
        firstQuit.push_back(t.quit);
    }

    // The long history; one untimed launch builds the indexes and the
    // preferences. A folder given as argument keeps the generated file
    // between runs (generating it takes minutes on a loaded machine).
    QDir(data).removeRecursively();
    QDir().mkpath(data + "/Dari Vedudoz");
    const QString cache = argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/Dari Vedudoz" : QString();
    const QString file = data + "/Dari Vedudoz/Dari Vedudoz";
    if (!cache.isEmpty() && QFile::exists(cache)) {
        QFile::copy(cache, file);
    } else {
        LargeRankFile::Generate(fw::FolderItem(fw::String((data + "/Dari Vedudoz").toStdString())));
    }
    RunApp();
    if (!cache.isEmpty() && !QFile::exists(cache)) QFile::copy(file, cache);

    std::vector<double> app, quit, bare, created, opened;
    auto model = std::make_shared<MenuBar1>();
    for (int i = 0; i < kRuns; ++i) {
        bare.push_back(RunBare(*model));
        const AppTimes t = RunApp();
        app.push_back(t.toPaint);
        quit.push_back(t.quit);
        created.push_back(t.created);
        opened.push_back(t.opened);
    }
    const double a = Median(app), b = Median(bare);
    std::printf("median of %d runs, milliseconds\n", kRuns);
    std::printf("first launch (database created), App to first paint: %.1f\n", Median(firstPaint));
    std::printf("first launch, whole quit: %.1f\n", Median(firstQuit));
    std::printf("4.4M-row profile, App to first paint: %.1f (App and menu bar %.1f, Open done %.1f)\n", a,
                Median(created), Median(opened));
    std::printf("4.4M-row profile, whole quit: %.1f\n", Median(quit));
    std::printf("bare Qt window with the same menus, to first paint: %.1f\n", b);
    std::printf("ratio: %.2f\n", a / b);
    return 0;
}
