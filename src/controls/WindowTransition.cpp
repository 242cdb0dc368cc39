#include "controls/WindowTransition.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Window.h"

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>

namespace {

fw::Integer g_lastMilliseconds = -1;

// Shows the captured page turning away: it narrows towards one side (option
// 1: towards the left, 2: towards the right) and fades over the new page.
class TurningPage : public QWidget {
public:
    TurningPage(QWidget* parent, QPixmap page, bool towardsLeft)
        : QWidget(parent), m_page(std::move(page)), m_towardsLeft(towardsLeft) {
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

} // namespace

WindowTransition::WindowTransition(fw::ControlParent parent) : fw::RectControl(parent, new QWidget) {
    Visible(false);
}

WindowTransition::~WindowTransition() = default;

fw::Integer WindowTransition::LastAnimationMilliseconds() {
    return g_lastMilliseconds;
}

void WindowTransition::TransitionWindow(fw::Window* w, fw::Double duration, fw::Integer type,
                                        fw::Integer option) {
    QWidget* content = w ? w->ContentWidget() : nullptr;
    const QPixmap before = content ? content->grab() : QPixmap();
    if (ChangeApearance) ChangeApearance();
    if (w) w->Refresh(true);

    const fw::Integer ms = fw::ToInteger(duration * 1000);
    g_lastMilliseconds = ms;
    if (!content || ms <= 0 || before.isNull()) return;

    QPointer<TurningPage> page = new TurningPage(content, before, option != 2);
    page->show();
    page->raise();
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.setDuration(ms);
    QObject::connect(&animation, &QVariantAnimation::valueChanged, [page](const QVariant& v) {
        if (page) page->Progress(v.toDouble());
    });
    QEventLoop loop;
    QObject::connect(&animation, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
    animation.start();
    loop.exec();
    delete page;
}
