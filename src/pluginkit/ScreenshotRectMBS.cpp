/*
 * Paints the application's visible top-level windows onto a white image, each clipped to the
 * wanted rectangle and placed at its offset within it.
 */
#include "pluginkit/ScreenshotRectMBS.h"

#include "framework/gui/Picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace pluginkit {

fw::Ref<fw::Picture> ScreenshotRectMBS(fw::Integer left, fw::Integer top, fw::Integer width,
                                       fw::Integer height) {
    if (width < 1 || height < 1) return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect wanted(left, top, width, height);
    QPainter painter(&image);
    // Back to front as the stacking order goes: later top-level widgets are
    // usually the ones raised last.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // For example, a window at (100,50) of 200x100 and a wanted (150,80) of 100x100 overlap in
        // 100x70; that part is grabbed from (50,30) in the window and drawn at (0,0).
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect part = global.intersected(wanted);
        if (part.isEmpty()) continue;
        const QPixmap grabbed = w->grab(QRect(part.topLeft() - global.topLeft(), part.size()));
        painter.drawPixmap(part.topLeft() - wanted.topLeft(), grabbed);
    }
    painter.end();
    return fw::Picture::FromImage(image);
}

} // namespace pluginkit
