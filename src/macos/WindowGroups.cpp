/*
 * Emulates window groups kept in one static map, each with a retain count, attribute bits, an
 * optional parent and its member windows. Joining installs the group's Watcher as an event filter
 * on the window's widget, so Move and WindowStateChange events reach OnMemberEvent, which moves
 * the other members along or hides and reshows them as the attributes ask. Members whose window or
 * widget has gone are pruned before events are handled or contents listed.
 */
#include "macos/WindowGroups.h"

#include "framework/gui/Window.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <map>
#include <memory>

namespace macos {

namespace {

struct Member {
    fw::Window* window = nullptr;
    fw::UInt64 serial = 0;
    QPointer<QWidget> widget;
    QPoint lastPos;
    // Set only when the group hid this member, so restoring shows just those and not windows the
    // user hid.
    bool hiddenByGroup = false;
};

class Group;
void OnMemberEvent(Group* group, QWidget* widget, QEvent* e);

// Watches the members' top-level widgets for moves and minimising.
class Watcher : public QObject {
public:
    explicit Watcher(Group* g) : m_group(g) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::WindowStateChange)
            OnMemberEvent(m_group, static_cast<QWidget*>(o), e);
        // False lets the widget still get every event.
        return false;
    }

private:
    Group* m_group;
};

class Group {
public:
    Group() : watcher(this) {}
    // Starts at 1 for the creator; the group is destroyed when releases bring it to 0.
    Integer count = 1;
    fw::UInt32 attributes = 0;
    WindowGroupRef parent = 0;
    std::vector<Member> members;
    Watcher watcher;
    // Set while followers are moved, so their own Move events don't move the group again.
    bool moving = false;

    // Drops members whose window is no longer live for its recorded serial or whose widget is
    // gone.
    void Prune() {
        std::erase_if(members,
                      [](const Member& m) { return !fw::Window::IsLive(m.window, m.serial) || !m.widget; });
    }
};

std::map<WindowGroupRef, std::unique_ptr<Group>>& Groups() {
    static std::map<WindowGroupRef, std::unique_ptr<Group>> groups;
    return groups;
}

Group* Find(WindowGroupRef ref) {
    auto it = Groups().find(ref);
    return it == Groups().end() ? nullptr : it->second.get();
}

void Leave(Group* g, fw::Window* window) {
    std::erase_if(g->members, [&](const Member& m) {
        if (m.window != window) return false;
        if (m.widget) m.widget->removeEventFilter(&g->watcher);
        return true;
    });
}

void OnMemberEvent(Group* g, QWidget* widget, QEvent* e) {
    g->Prune();
    Member* self = nullptr;
    for (Member& m : g->members)
        if (m.widget == widget) self = &m;
    if (!self) return;
    if (e->type() == QEvent::Move) {
        const QPoint now = widget->pos();
        // The leader going from (100,100) to (130,90) gives delta (30,-10), so a member at
        // (400,100) goes to (430,90).
        const QPoint delta = now - self->lastPos;
        self->lastPos = now;
        if (g->moving || delta.isNull() || !(g->attributes & kWindowGroupAttrMoveTogether)) return;
        g->moving = true;
        for (Member& m : g->members) {
            if (&m == self || !m.widget) continue;
            // lastPos is set before the move, so the follower's own Move event sees no delta.
            m.lastPos = m.widget->pos() + delta;
            m.widget->move(m.lastPos);
        }
        g->moving = false;
        return;
    }
    // Any other event is a state change; minimising hides the visible others, restoring shows
    // those the group hid.
    if (!(g->attributes & kWindowGroupAttrHideOnCollapse)) return;
    const bool minimised = widget->isMinimized();
    for (Member& m : g->members) {
        if (&m == self || !m.widget) continue;
        if (minimised && m.widget->isVisible()) {
            m.widget->hide();
            m.hiddenByGroup = true;
        } else if (!minimised && m.hiddenByGroup) {
            m.widget->show();
            m.hiddenByGroup = false;
        }
    }
}

} // namespace

Integer CreateWindowGroup(fw::UInt32 attributes, WindowGroupRef& outGroup) {
    // References count up from the starting value and are not handed out twice.
    static WindowGroupRef next = 0x4000;
    outGroup = ++next;
    auto g = std::make_unique<Group>();
    g->attributes = attributes;
    Groups()[outGroup] = std::move(g);
    return 0;
}

Integer RetainWindowGroup(WindowGroupRef group) {
    Group* g = Find(group);
    if (!g) return errInvalidWindowGroupReference;
    ++g->count;
    return 0;
}

Integer ReleaseWindowGroup(WindowGroupRef group) {
    Group* g = Find(group);
    if (!g) return errInvalidWindowGroupReference;
    if (--g->count > 0) return 0;
    for (Member& m : g->members) {
        if (m.widget) m.widget->removeEventFilter(&g->watcher);
        // Members the group hid are shown again before it goes.
        if (m.hiddenByGroup && m.widget) m.widget->show();
    }
    Groups().erase(group);
    return 0;
}

Integer ChangeWindowGroupAttributes(WindowGroupRef group, fw::UInt32 setAttributes,
                                    fw::UInt32 clearAttributes) {
    Group* g = Find(group);
    if (!g) return errInvalidWindowGroupReference;
    // Set is applied before clear, so a bit in both ends up cleared.
    g->attributes = (g->attributes | setAttributes) & ~clearAttributes;
    return 0;
}

Integer GetWindowGroupAttributes(WindowGroupRef group, fw::UInt32& outAttributes) {
    Group* g = Find(group);
    if (!g) return errInvalidWindowGroupReference;
    outAttributes = g->attributes;
    return 0;
}

Integer SetWindowGroup(fw::Window* window, WindowGroupRef group) {
    Group* g = Find(group);
    if (!g) return errInvalidWindowGroupReference;
    if (!window || window->IsClosed() || !window->Widget()) return -5600; // errInvalidWindowRef
    // The window leaves every group first, so it is in at most one; rejoining the same group puts
    // it at the end.
    for (auto& [ref, other] : Groups())
        Leave(other.get(), window);
    Member m;
    m.window = window;
    m.serial = window->Serial();
    m.widget = window->Widget();
    // The current position is the base for the first move delta.
    m.lastPos = m.widget->pos();
    m.widget->installEventFilter(&g->watcher);
    g->members.push_back(std::move(m));
    return 0;
}

Integer SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent) {
    Group* g = Find(group);
    if (!g || (parent != 0 && !Find(parent))) return errInvalidWindowGroupReference;
    g->parent = parent;
    return 0;
}

WindowGroupRef GetWindowGroupParent(WindowGroupRef group) {
    Group* g = Find(group);
    // A parent released since it was set answers 0.
    return g && Find(g->parent) ? g->parent : 0;
}

Integer GetWindowGroupRetainCount(WindowGroupRef group) {
    Group* g = Find(group);
    return g ? g->count : 0;
}

std::vector<fw::Window*> GetWindowGroupContents(WindowGroupRef group) {
    std::vector<fw::Window*> windows;
    if (Group* g = Find(group)) {
        g->Prune();
        for (const Member& m : g->members)
            windows.push_back(m.window);
    }
    return windows;
}

} // namespace macos
