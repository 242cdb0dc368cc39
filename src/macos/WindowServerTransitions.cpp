/*
 * Emulates window-server page transitions with Qt widgets. Window numbers are handed out from a
 * static map on first request and stay fixed while the window's serial matches. CGSNewTransition
 * grabs the named window's content widget into a pixmap and places a hidden TurningPage child over
 * it, so the window underneath can then be changed; CGSInvokeTransition shows that page and drives
 * its Progress from 0 to 1 with a QVariantAnimation; CGSReleaseTransition stops and deletes both.
 * Calls go in the order number, new, change, invoke, release.
 */
#include "macos/WindowServerTransitions.h"

#include "framework/gui/Window.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <map>
#include <memory>

namespace macos {

namespace {

// The captured page turning away over the new one: it narrows towards one
// side (option 2: towards the right, else the left) and fades.
class TurningPage : public QWidget {
public:
    // Covers the whole parent and lets mouse events through to the new content beneath it.
    TurningPage(QWidget* parent, QPixmap page, bool towardsLeft)
        : QWidget(parent), m_page(std::move(page)), m_towardsLeft(towardsLeft) {
        setObjectName("CGSTransitionPage");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }
    void Progress(double t) {
        m_t = t;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // At width 300 and t 0.5 the page is 150 wide at x 0, or at x 150 when narrowing right,
        // drawn at 70% opacity; at t 1 it keeps 1 pixel at 40%.
        const int w = std::max(1, static_cast<int>(width() * (1.0 - m_t)));
        const int x = m_towardsLeft ? 0 : width() - w;
        p.setOpacity(1.0 - 0.6 * m_t);
        p.drawPixmap(QRect(x, 0, w, height()), m_page);
    }

private:
    QPixmap m_page;
    bool m_towardsLeft;
    double m_t = 0;
};

struct WindowEntry {
    fw::Window* window = nullptr;
    fw::UInt64 serial = 0;
};

struct Transition {
    QPointer<TurningPage> page;
    std::unique_ptr<QVariantAnimation> animation;
};

std::map<fw::UInt32, WindowEntry>& Windows() {
    static std::map<fw::UInt32, WindowEntry> windows;
    return windows;
}

std::map<CGSTransitionHandle, Transition>& Transitions() {
    static std::map<CGSTransitionHandle, Transition> transitions;
    return transitions;
}

} // namespace

CGSConnection _CGSDefaultConnection() {
    return 1;
}

fw::UInt32 GetNativeWindowFromWindowRef(fw::Window* window) {
    if (!window) return 0;
    for (auto& [number, entry] : Windows())
        if (entry.window == window && entry.serial == window->Serial()) return number;
    // Numbering starts at 1 so 0 stays free for no window; an entry whose serial no longer matches
    // is not reused, and a new number is issued.
    static fw::UInt32 next = 1;
    Windows()[next] = {window, window->Serial()};
    return next++;
}

fw::Integer CGSNewTransition(CGSConnection, const CGSTransitionSpec& spec, CGSTransitionHandle& handle) {
    handle = 0;
    auto it = Windows().find(spec.wid);
    if (it == Windows().end() || !fw::Window::IsLive(it->second.window, it->second.serial)) return -1;
    QWidget* content = it->second.window->ContentWidget();
    if (!content) return -1;
    static CGSTransitionHandle next = 1;
    handle = next++;
    Transition& t = Transitions()[handle];
    // Only the low 7 bits of option count: 2 (and so 0x82) narrows towards the right, and every
    // other value narrows towards the left.
    t.page = new TurningPage(content, content->grab(), (spec.option & 0x7F) != 2);
    t.page->hide();
    return 0;
}

fw::Integer CGSInvokeTransition(CGSConnection, CGSTransitionHandle handle, fw::Single seconds) {
    auto it = Transitions().find(handle);
    if (it == Transitions().end() || !it->second.page) return -1;
    Transition& t = it->second;
    // 0.5 seconds gives 500 ms; a non-positive duration succeeds without showing the page.
    const int ms = static_cast<int>(seconds * 1000);
    if (ms <= 0) return 0;
    t.page->show();
    t.page->raise();
    // Assigning a new animation destroys any earlier one left by a repeated invoke.
    t.animation = std::make_unique<QVariantAnimation>();
    t.animation->setStartValue(0.0);
    t.animation->setEndValue(1.0);
    t.animation->setDuration(ms);
    // The lambdas hold a QPointer, so a page deleted mid-animation is skipped rather than touched.
    QPointer<TurningPage> page = t.page;
    QObject::connect(t.animation.get(), &QVariantAnimation::valueChanged, [page](const QVariant& v) {
        if (page) page->Progress(v.toDouble());
    });
    QObject::connect(t.animation.get(), &QVariantAnimation::finished, [page] {
        if (page) page->hide();
    });
    t.animation->start();
    return 0;
}

fw::Integer CGSReleaseTransition(CGSConnection, CGSTransitionHandle handle) {
    auto it = Transitions().find(handle);
    if (it == Transitions().end()) return -1;
    if (it->second.animation) it->second.animation->stop();
    // The QPointer is null if the page went with its parent, and deleting null does nothing.
    delete it->second.page;
    Transitions().erase(it);
    return 0;
}

fw::Integer CGSOpenTransitionCount() {
    return static_cast<fw::Integer>(Transitions().size());
}

} // namespace macos
