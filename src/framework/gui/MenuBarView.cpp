/*
 * Every live MenuBarView registers itself in a shared list. ModelChanged folds any number of
 * changes into one queued SyncTitles for all views. SyncTitles builds the top-level menus from the
 * current bar's visible, non-separator items and leaves them untouched while those items and
 * titles stay the same. A menu's contents are built only when it is about to show, after the
 * enable pass, by Fill. Fill recurses into submenus and routes chosen actions through weak
 * pointers to MenuDispatcher::Choose.
 */
#include "MenuBarView.h"

#include "MenuBar.h"
#include "MenuDispatcher.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace fw {

namespace {

std::vector<MenuBarView*>& Views() {
    static std::vector<MenuBarView*> views;
    return views;
}

bool g_syncQueued = false;

QString QText(const String& s) {
    return QString::fromStdString(s.str());
}

} // namespace

MenuBarView::MenuBarView() {
    // Keeps the bar inside each window rather than handing it to a platform-wide menu bar.
    setNativeMenuBar(false);
    Views().push_back(this);
}

MenuBarView::~MenuBarView() {
    auto& v = Views();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

QMenuBar* MenuBarView::Create(Window*) {
    if (!MenuBar::Current()) return nullptr;
    // Installing the key filter more than once has no effect, so each new view can call it.
    MenuDispatcher::Install();
    auto* view = new MenuBarView;
    view->SyncTitles();
    return view;
}

void MenuBarView::ModelChanged() {
    // The flag makes several changes within one event-loop turn produce a single sync; with no
    // views, nothing is queued.
    if (g_syncQueued || Views().empty()) return;
    g_syncQueued = true;
    QTimer::singleShot(0, [] {
        g_syncQueued = false;
        for (MenuBarView* v : Views())
            v->SyncTitles();
    });
}

void MenuBarView::SyncTitles() {
    // Rebuild only when the menus themselves changed: an open menu must stay open
    // while the enable pass relabels items.
    std::vector<std::pair<const MenuItem*, QString>> want;
    auto bar = MenuBar::Current();
    if (bar)
        for (Integer i = 0; i < bar->Count(); ++i) {
            MenuItem::Ptr item = bar->Item(i);
            if (item->Visible() && !item->IsSeparator()) want.emplace_back(item.get(), QText(item->Text()));
        }
    // Compares item identity and title in order; if both are unchanged, the existing menus stay,
    // so an open menu is not torn down.
    if (want == m_synced) return;
    m_synced = want;
    clear();
    if (!bar) return;
    for (Integer i = 0; i < bar->Count(); ++i) {
        MenuItem::Ptr item = bar->Item(i);
        if (!item->Visible() || item->IsSeparator()) continue;
        QMenu* menu = addMenu(QText(item->Text()));
        std::weak_ptr<MenuItem> weak = item;
        // The weak pointer means an item removed from the model yields an empty menu rather than a
        // dangling one.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, weak] {
            MenuDispatcher::RunEnablePass();
            menu->clear();
            if (auto it = weak.lock()) Fill(menu, it.get(), true);
        });
    }
}

void MenuBarView::Fill(QMenu* menu, MenuItem* item, bool dispatch) {
    for (Integer i = 0; i < item->Count(); ++i) {
        MenuItem::Ptr child = item->Item(i);
        if (!child->Visible()) continue;
        if (child->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        // A child with children becomes a submenu that takes its enabled state from the child;
        // dispatch passes down to every depth.
        if (child->Count() > 0) {
            QMenu* sub = menu->addMenu(QText(child->Text()));
            sub->setEnabled(child->Enabled());
            Fill(sub, child.get(), dispatch);
            continue;
        }
        QString text = QText(child->Text());
        const String shortcut = child->ShortcutDisplayText();
        // Shown beside the text only: Qt never sees the shortcut (see MenuDispatcher).
        if (!shortcut.empty()) text += "\t" + QText(shortcut);
        QAction* a = menu->addAction(text);
        a->setEnabled(child->Enabled());
        // Only checked items become checkable, so an unchecked item shows as a plain action.
        if (child->Checked()) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        // Weak: a handler may remove the item while its menu is still open.
        a->setData(QVariant::fromValue(std::weak_ptr<MenuItem>(child)));
        if (dispatch) {
            std::weak_ptr<MenuItem> weak = child;
            QObject::connect(a, &QAction::triggered, a, [weak] {
                if (auto it = weak.lock()) MenuDispatcher::Choose(*it);
            });
        }
    }
}

} // namespace fw
