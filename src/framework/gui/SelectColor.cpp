/*
 * Picks a colour with a modal QColorDialog started at colour; cancelling leaves colour untouched
 * and answers false.
 */
#include "SelectColor.h"

#include <QApplication>
#include <QColorDialog>

namespace fw {

Boolean SelectColor(Color& colour, const String& prompt) {
    QColorDialog d(QColor::fromRgb(colour.Value()), QApplication::activeWindow());
    d.setWindowModality(Qt::ApplicationModal);
    d.setWindowTitle(QString::fromStdString(prompt.str()));
    if (d.exec() != QDialog::Accepted) return false;
    // The alpha byte is masked off, leaving plain 0xRRGGBB.
    colour = Color(d.selectedColor().rgb() & 0xFFFFFF);
    return true;
}

} // namespace fw
