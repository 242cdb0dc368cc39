/*
 * Installs one application-wide key filter that turns key presses into menu commands. The enable
 * pass first sets each item's enabled state from whether any handler exists for it, then lets the
 * application, the frontmost window, the focused control and each item adjust that state, in that
 * order. Dispatch offers a command by name to the focused control, then the frontmost window, then
 * the application, and finally to the item's own action. HandleKeyPress collects the items whose
 * shortcut matches, runs the enable pass, and dispatches the first one that is enabled and
 * reachable.
 */
#include "MenuDispatcher.h"

#include "Application.h"
#include "MenuBar.h"
#include "RectControl.h"
#include "Window.h"
#include "WindowWidget.h"
#include "framework/core/Unhandled.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace fw {

namespace {

RectControl* FocusedControl() {
    QWidget* f = QApplication::focusWidget();
    return f ? RectControl::FromWidget(f) : nullptr;
}

// Where Dispatch would look for a handler of a command, front to back.
struct HandlerScope {
    RectControl* control = FocusedControl();
    Window* window = Window::Frontmost();
    Application* app = Application::Instance();

    // An item that handles itself always counts. Otherwise its name must be registered in one of
    // the three scopes captured when the scope was built; an unnamed item never counts.
    bool Handles(const MenuItem& item) const {
        if (item.HandlesItself()) return true;
        const String name = item.Name();
        if (name.empty()) return false;
        return (control && control->MenuHandlers().Has(name)) ||
               (window && window->MenuHandlers().Has(name)) || (app && app->MenuHandlers().Has(name));
    }
};

// An item with children is enabled whenever AutoEnable is on; a leaf also needs a handler. An item
// with AutoEnable off is disabled whatever handlers exist. The walk covers every depth.
void ResetEnabled(MenuItem& item, const HandlerScope& scope) {
    for (Integer i = 0; i < item.Count(); ++i) {
        auto c = item.Item(i);
        const bool isMenu = c->Count() > 0;
        c->Enabled(c->AutoEnable() && (isMenu || scope.Handles(*c)));
        ResetEnabled(*c, scope);
    }
}

void RaiseEnableMenu(MenuItem& item) {
    // An item may leave its menu from its own EnableMenu (a closed window's
    // entry): walk a copy so that the items after it are still reached.
    std::vector<MenuItem::Ptr> children;
    for (Integer i = 0; i < item.Count(); ++i)
        children.push_back(item.Item(i));
    for (auto& c : children) {
        c->RaiseEnableMenu();
        // Recurses only into items still under this parent, so the subtree of an item removed by
        // its own handler is skipped.
        if (c->Parent() == &item) RaiseEnableMenu(*c);
    }
}

// Items with a shortcut matching `e`, depth first in menu-bar order.
void CollectMatches(const MenuItem& item, const QKeyEvent* e, std::vector<MenuItem::Ptr>& out) {
    for (Integer i = 0; i < item.Count(); ++i) {
        auto c = item.Item(i);
        // Items with no shortcut text are skipped, so they never match.
        if (!c->KeyboardShortcut().empty() && MenuDispatcher::Matches(e, c->ShortcutKey())) out.push_back(c);
        CollectMatches(*c, e, out);
    }
}

// Enabled and visible, and so is every menu above it.
bool Reachable(const MenuItem& item) {
    // Starts at the item itself and stops below the root, so the bar's own enabled and visible
    // state is never checked.
    for (const MenuItem* p = &item; p && p->Parent(); p = p->Parent())
        if (!p->Enabled() || !p->Visible()) return false;
    return true;
}

class KeyFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only key presses sent to widgets are considered; everything else passes through
        // untouched.
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // Qt offers a key press nobody accepted to each parent in turn: act once.
        auto* w = static_cast<QWidget*>(watched);
        // When the same event object with the same timestamp reaches an ancestor of the last
        // receiver, it is the same press being propagated, so it is let through without a second
        // dispatch.
        if (ke == m_last && ke->timestamp() == m_lastTime && m_lastReceiver && w != m_lastReceiver &&
            w->isAncestorOf(m_lastReceiver))
            return false;
        m_last = ke;
        m_lastTime = ke->timestamp();
        m_lastReceiver = w;
        // Dialogs that are not framework windows (file, colour pickers) keep their keys.
        if (QWidget* modal = QApplication::activeModalWidget())
            if (!dynamic_cast<WindowWidget*>(modal)) return false;
        return MenuDispatcher::HandleKeyPress(ke);
    }

private:
    const QKeyEvent* m_last = nullptr;
    quint64 m_lastTime = 0;
    // QPointer reads as null once that widget is destroyed, so a freed receiver is never compared.
    QPointer<QWidget> m_lastReceiver;
};

} // namespace

void MenuDispatcher::Install() {
    // Installed once per process and parented to the application, so it is deleted with it; a call
    // made before the application exists does nothing, and a later call installs it.
    static KeyFilter* filter = nullptr;
    if (filter || !QCoreApplication::instance()) return;
    filter = new KeyFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void MenuDispatcher::RunEnablePass() {
    auto bar = MenuBar::Current();
    if (!bar) return;
    // Resetting comes first, so the hooks that follow, and the items last of all, have the final
    // say over the defaults.
    ResetEnabled(*bar, HandlerScope{});
    if (Application* app = Application::Instance()) app->RaiseEnableMenuItems();
    if (Window* w = Window::Frontmost()) w->RaiseEnableMenuItems();
    if (RectControl* c = FocusedControl()) c->RaiseEnableMenuItems();
    RaiseEnableMenu(*bar);
}

Boolean MenuDispatcher::Dispatch(MenuItem& item) {
    const String name = item.Name();
    bool handled = false;
    // After one scope has handled the command, later scopes are skipped. A handler that fails
    // inside Guarded never assigns handled, so the next scope is tried.
    auto attempt = [&](auto&& f) {
        if (handled) return;
        Guarded([&] { handled = f(); });
    };
    if (!name.empty()) {
        if (RectControl* c = FocusedControl()) attempt([&] { return c->MenuHandlers().Invoke(name); });
        if (Window* w = Window::Frontmost()) attempt([&] { return w->MenuHandlers().Invoke(name); });
        if (Application* app = Application::Instance())
            attempt([&] { return app->MenuHandlers().Invoke(name); });
    }
    // Runs the item's own action only when no named handler took the command, or when the item has
    // no name.
    if (!handled) handled = item.RaiseAction();
    return handled;
}

Boolean MenuDispatcher::Choose(MenuItem& item) {
    // Keeps the item alive while it is dispatched, even if a handler removes it from its menu;
    // shared_from_this requires that the item is owned by a shared_ptr.
    MenuItem::Ptr keep = item.shared_from_this();
    return Dispatch(item);
}

Boolean MenuDispatcher::Matches(const QKeyEvent* e, QKeyCombination shortcut) {
    if (shortcut.key() == Qt::Key_unknown || shortcut.toCombined() == 0) return false;
    // Only Ctrl, Alt and Shift are compared; any other modifier a press carries is ignored.
    const Qt::KeyboardModifiers mask = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    Qt::KeyboardModifiers mods = e->modifiers() & mask;
    Qt::KeyboardModifiers want = shortcut.keyboardModifiers() & mask;
    int key = e->key();
    const int wantKey = shortcut.key();
    // Punctuation reached with Shift ("?", ":") matches whatever Shift says.
    const bool shiftedSymbol = wantKey < 0x80 && !QChar(wantKey).isLetterOrNumber() && wantKey != ' ';
    if (shiftedSymbol) {
        mods &= ~Qt::ShiftModifier;
        want &= ~Qt::ShiftModifier;
    }
    // Lower-case letter codes are raised to the upper-case range, for example 'a' (97) becomes 65.
    if (key >= 'a' && key <= 'z') key -= 32;
    return key == wantKey && mods == want;
}

Boolean MenuDispatcher::HandleKeyPress(const QKeyEvent* e) {
    // Menu shortcuts need Ctrl or Alt (or are function keys).
    const bool fnKey = e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35;
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !fnKey) return false;
    auto bar = MenuBar::Current();
    if (!bar) return false;
    std::vector<MenuItem::Ptr> matches;
    CollectMatches(*bar, e, matches);
    if (matches.empty()) return false;
    RunEnablePass();
    // The first match in menu-bar order that dispatches wins. A disabled, hidden or unreachable
    // match is skipped, so a later item with the same shortcut can act.
    for (auto& item : matches) {
        if (!item->Enabled() || !item->Visible() || !Reachable(*item)) continue;
        if (Dispatch(*item)) return true;
    }
    return false;
}

} // namespace fw
