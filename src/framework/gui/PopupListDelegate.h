#pragma once
// Draws the rows of a pop-up's open list: the style's menu-row background,
// highlight and separators, and the row's text in the control's own face and
// pixel size. The style would redraw the text in a point size taken from Qt's
// shared font cache, which answers the size of whichever device first used
// the face (13 pt after a measurement on the 72-dpi device: 17 px on the
// screen), so the text is drawn here.
#include <QStyledItemDelegate>

class QComboBox;
class QStyleOptionMenuItem;

namespace fw {

class PopupListDelegate : public QStyledItemDelegate {
public:
    // Text starts this far into the row and keeps as much room at its end.
    static constexpr int kTextInset = 7;

    explicit PopupListDelegate(QComboBox* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Width a row needs to show its text whole.
    int RowWidth(const QModelIndex& index) const;

private:
    QStyleOptionMenuItem MenuRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QComboBox* m_combo;
};

} // namespace fw
