#include "PopupListCombo.h"

#include "PopupListDelegate.h"

#include <QAbstractItemView>
#include <QScreen>

#include <algorithm>

namespace fw {

PopupListCombo::PopupListCombo() : m_rows(new PopupListDelegate(this)) {
    setItemDelegate(m_rows);
}

void PopupListCombo::showPopup() {
    QComboBox::showPopup();
    QAbstractItemView* rows = view();
    QWidget* list = rows->window(); // the pop-up window holding the rows
    if (list == this || !list->isVisible()) return;
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, m_rows->RowWidth(model()->index(row, modelColumn(), rootModelIndex())));
    // The list's frame and scroll bar take what the rows do not get.
    const int needed = widest + list->width() - rows->viewport()->width();
    if (needed <= list->width()) return;
    QRect g = list->geometry();
    g.setWidth(needed);
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        if (g.right() > area.right()) g.moveRight(area.right());
        if (g.left() < area.left()) g.setLeft(area.left());
    }
    list->setGeometry(g);
}

} // namespace fw
