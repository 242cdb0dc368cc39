/*
 * Draws each open-list row in two passes: MenuRow turns the view's option and the row's model data
 * into a menu-item style option, the style paints that option with its text removed, and paint
 * then draws the text itself in the combo's font, elided to fit between the insets. sizeHint and
 * the combo's pop-up widening both size a row through RowWidth, the text's advance in the combo's
 * font plus both insets, so the row hint and the list width agree. Separators are recognised by
 * the "separator" accessible-description value that QComboBox gives inserted separators.
 */
#include "PopupListDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <cmath>

namespace fw {

namespace {

bool IsSeparator(const QModelIndex& index) {
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

} // namespace

PopupListDelegate::PopupListDelegate(QComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

QStyleOptionMenuItem PopupListDelegate::MenuRow(const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const {
    QStyleOptionMenuItem row;
    row.rect = option.rect;
    row.menuRect = option.rect;
    row.direction = option.direction;
    // Colours come from the application's menu palette, with any colours the view set explicitly
    // kept on top.
    row.palette = option.palette.resolve(QApplication::palette("QMenu"));
    row.state = QStyle::State_None;
    if (m_combo->window()->isActiveWindow()) row.state |= QStyle::State_Active;
    // A row counts as enabled only when both the view and the model item are; otherwise the
    // disabled colour group is used for everything drawn from this option, the text included.
    if ((option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled))
        row.state |= QStyle::State_Enabled;
    else
        row.palette.setCurrentColorGroup(QPalette::Disabled);
    if (option.state & QStyle::State_Selected) row.state |= QStyle::State_Selected;
    row.menuItemType = IsSeparator(index) ? QStyleOptionMenuItem::Separator : QStyleOptionMenuItem::Normal;
    row.checkType = QStyleOptionMenuItem::NotCheckable;
    row.text = index.data(Qt::DisplayRole).toString();
    row.font = m_combo->font();
    row.fontMetrics = QFontMetrics(row.font);
    return row;
}

void PopupListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionMenuItem row = MenuRow(option, index);
    const QString text = row.text;
    row.text.clear(); // the style draws the row, the text comes below
    m_combo->style()->drawControl(QStyle::CE_MenuItem, &row, painter, m_combo);
    // Separators and empty rows get only the style's drawing.
    if (row.menuItemType == QStyleOptionMenuItem::Separator || text.isEmpty()) return;

    const bool enabled = row.state & QStyle::State_Enabled;
    // The highlighted-text colour is used only for enabled selected rows; a disabled row keeps the
    // disabled text colour even when selected.
    const bool selected = enabled && (row.state & QStyle::State_Selected);
    painter->save();
    painter->setFont(row.font);
    painter->setPen(row.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Example: a row 120 px wide leaves text room from x 7 to 113, 106 px, and longer text is cut
    // with an ellipsis at its end.
    const QRect room = option.rect.adjusted(kTextInset, 0, -kTextInset, 0);
    const QString shown = row.fontMetrics.elidedText(text, Qt::ElideRight, room.width());
    // visualRect mirrors the inset room in right-to-left layouts, so there the text starts at the
    // right edge.
    painter->drawText(QStyle::visualRect(option.direction, option.rect, room),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->restore();
}

QSize PopupListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStyleOptionMenuItem row = MenuRow(option, index);
    const QSize text(RowWidth(index), row.fontMetrics.height());
    // The style may add its own margins; only its height is kept, so the width stays exactly
    // RowWidth and matches what PopupListCombo measures when widening the list.
    const QSize styled = m_combo->style()->sizeFromContents(QStyle::CT_MenuItem, &row, text, m_combo);
    return QSize(text.width(), styled.height());
}

int PopupListDelegate::RowWidth(const QModelIndex& index) const {
    if (IsSeparator(index)) return 0;
    const QFontMetricsF metrics(m_combo->font());
    const double advance = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // Example: an advance of 40.3 px rounds up to 41 and gives 55 with the two 7-pixel insets;
    // separators answer 0 so they never widen the list.
    return static_cast<int>(std::ceil(advance)) + 2 * kTextInset;
}

} // namespace fw
