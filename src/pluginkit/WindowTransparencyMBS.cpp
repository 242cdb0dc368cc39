/*
 * Turns a window's background transparent and lets its paint handler draw images with alpha into
 * it, in a bottom-up coordinate system that ToTopDown maps onto Qt's top-down one. BitmapMBS and
 * CGCreateImageMBS build the images: a colour bitmap plus an optional grey mask become one ARGB
 * image. MakeTransparentMBS must run first for cleared areas to show through; TransitionWindowMBS
 * fades a window out and hides it.
 */
#include "pluginkit/WindowTransparencyMBS.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"

#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace pluginkit {

namespace {

// Keeps the content area from painting a background, also after a later
// background colour: its window colour turns transparent, so that the
// window's own paint shows alone.
class NoBackgroundFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Setting the palette raises another PaletteChange; m_busy stops that from looping, and
        // returning false lets the widget still handle the event.
        if (e->type() == QEvent::PaletteChange && !m_busy) {
            auto* w = static_cast<QWidget*>(o);
            if (w->palette().color(QPalette::Window).alpha() != 0) {
                m_busy = true;
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, Qt::transparent);
                w->setPalette(pal);
                m_busy = false;
            }
        }
        return false;
    }

private:
    bool m_busy = false;
};

void ClearWindowColour(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(pal);
}

QRect ToTopDown(const CGRectMBS& r, int height) {
    const int h = static_cast<int>(r.Height());
    // Flips y: in a window 400 high, a rectangle at Top 50 and 100 high lands at y 400-50-100 =
    // 250.
    return QRect(static_cast<int>(r.Left()), height - static_cast<int>(r.Top()) - h,
                 static_cast<int>(r.Width()), h);
}

} // namespace

fw::Ref<BitmapImageMBS> BitmapMBS(const std::shared_ptr<fw::Picture>& picture) {
    if (!picture) return nullptr;
    return std::make_shared<BitmapImageMBS>(picture->Image());
}

fw::Ref<CGImageMBS> CGCreateImageMBS(const fw::Ref<BitmapImageMBS>& bitmap,
                                     const fw::Ref<BitmapImageMBS>& mask) {
    if (!bitmap) return nullptr;
    QImage out = bitmap->Image().convertToFormat(QImage::Format_ARGB32);
    if (mask) {
        const QImage m = mask->Image().convertToFormat(QImage::Format_Grayscale8);
        // Only the overlap of the two sizes is masked; pixels outside it keep the alpha of the
        // converted bitmap.
        const int w = std::min(out.width(), m.width()), h = std::min(out.height(), m.height());
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            const uchar* grey = m.constScanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - grey[x]);
        }
    }
    return std::make_shared<CGImageMBS>(out.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void MakeTransparentMBS(fw::Window* window) {
    if (!window || !window->Widget()) return;
    QWidget* top = window->Widget();
    top->setAttribute(Qt::WA_TranslucentBackground, true);
    top->setAttribute(Qt::WA_NoSystemBackground, true);
    QWidget* content = window->ContentWidget();
    content->setAutoFillBackground(false);
    ClearWindowColour(content);
    ClearWindowColour(top);
    // The property marks widgets that already have the filter, so repeated calls install it once;
    // the filter is a child of the content widget and goes with it.
    if (!content->property("pluginkit.transparent").toBool()) {
        content->setProperty("pluginkit.transparent", true);
        content->installEventFilter(new NoBackgroundFilter(content));
    }
}

CGContextMBS::CGContextMBS(fw::Window* window) : m_window(window) {}

void CGContextMBS::ClearRect(const CGRectMBS& r) {
    if (!m_window) return;
    const QRect rect = ToTopDown(r, m_window->Height());
    m_window->Graphics()->DrawWithPainter([&](QPainter& p) {
        // Source replaces the pixels with transparency; the default blending would leave them
        // unchanged.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect, Qt::transparent);
    });
}

void CGContextMBS::DrawPicture(const fw::Ref<CGImageMBS>& image, const CGRectMBS& r) {
    if (!m_window || !image) return;
    const QRect rect = ToTopDown(r, m_window->Height());
    m_window->Graphics()->DrawWithPainter([&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(rect, image->Image());
    });
}

void TransitionWindowMBS(fw::Window* window, fw::Window* /*parent*/, fw::Integer effect, fw::Integer action,
                         fw::Double /*left*/, fw::Double /*top*/, fw::Double /*width*/, fw::Double /*height*/,
                         fw::Boolean async, fw::Double seconds) {
    if (!window || !window->Widget()) return;
    // QPointer turns null if the window is deleted while the fade runs, so the later hides are
    // skipped.
    QPointer<QWidget> top = window->Widget();
    const bool hide = action == 2;
    if (effect == 4 && hide && top->isVisible() && seconds > 0) {
        auto* anim = new QPropertyAnimation(top, "windowOpacity");
        anim->setDuration(static_cast<int>(seconds * 1000));
        anim->setStartValue(top->windowOpacity());
        anim->setEndValue(0.0);
        if (async) {
            // The window hides when the fade ends; using the window as context drops the
            // connection with the window.
            QObject::connect(anim, &QPropertyAnimation::finished, top, [top] {
                if (top) top->hide();
            });
            anim->start(QAbstractAnimation::DeleteWhenStopped);
            return;
        }
        QEventLoop loop;
        QObject::connect(anim, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
        // The animation is a child of the window, so deleting the window destroys it without
        // finished; quitting on destroyed keeps the loop from waiting forever.
        QObject::connect(anim, &QObject::destroyed, &loop, &QEventLoop::quit);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
        // User input is held back while waiting, but timers and painting go on, so the fade is
        // drawn.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (top && hide) top->hide();
}

} // namespace pluginkit
