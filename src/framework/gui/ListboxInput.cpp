// Listbox: mouse, keys, in-place editing, row drags and reordering.
#include "framework/core/Clock.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/Keyboard.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ListboxView.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>

namespace fw {

namespace {

constexpr Integer kTypeSelectTicks = 60; // a second between typed keys

// True only for a one-byte key whose byte equals code. The byte is read as unsigned, so codes
// above 127 compare as positive values.
bool IsKey(const String& key, int code) {
    return key.size() == 1 && static_cast<unsigned char>(key.str()[0]) == code;
}

} // namespace

// --- Mouse ---

void Listbox::ApplyClickSelection(Integer row, Qt::KeyboardModifiers mods) {
    // Picks one of four cases. In multiple-selection mode, Control toggles the row, and Shift with
    // a valid anchor selects exactly the span from the anchor to the row. A press on an already
    // selected row of a larger selection defers the narrowing to the release. Otherwise the row
    // becomes the only selection. RaiseChange fires once, and only if some row's state actually
    // changed.
    const bool multiple = m_selectionType == SelectionMultiple;
    bool changed = false;
    if (multiple && (mods & Qt::ControlModifier)) {
        changed = SetSelectedInternal(row, !m_rows[row].selected);
        m_anchorRow = row;
    } else if (multiple && (mods & Qt::ShiftModifier) && m_anchorRow >= 0 && m_anchorRow < ListCount()) {
        // Example: anchor 5 and a click on row 2 give lo 2 and hi 5, so rows 2 to 5 are selected
        // and every other row is cleared. The anchor stays put, so later Shift-clicks extend from
        // the same row.
        const Integer lo = std::min(m_anchorRow, row), hi = std::max(m_anchorRow, row);
        for (Integer i = 0; i < ListCount(); ++i)
            changed |= SetSelectedInternal(i, i >= lo && i <= hi);
    } else if (multiple && m_rows[row].selected && m_selCount > 1) {
        // Kept until the release, so that the whole selection can be dragged.
        m_pressDeferredSelect = true;
        m_anchorRow = row;
    } else {
        // The loop stops early once m_selCount shows that no other row can still be selected. That
        // count must reach 1 if the clicked row is already selected, and 0 otherwise.
        for (Integer i = 0; i < ListCount() && m_selCount > (m_rows[row].selected ? 1 : 0); ++i)
            if (i != row) changed |= SetSelectedInternal(i, false);
        changed |= SetSelectedInternal(row, true);
        m_anchorRow = row;
    }
    if (changed) RaiseChange();
}

// A press near a column edge starts a resize, which takes priority over a header click. The
// starting width is kept so that OnMouseMove can add the drag distance to it.
void Listbox::OnHeaderPress(Integer x, Integer) {
    if (m_columnsResizable) {
        const Integer edge = ColumnEdgeNear(x);
        if (edge >= 0) {
            m_press = Press::Resize;
            m_resizeColumn = edge;
            m_resizeStartWidth = m_columns[edge]->m_actual;
            return;
        }
    }
    if (!m_headerClicks) return;
    const Integer column = ColumnAtViewportX(x);
    if (column >= 0) HeaderClicked(column);
}

// When Event_HeaderPressed returns true, both the direction flip and PressHeader are skipped.
void Listbox::HeaderClicked(Integer column) {
    if (Event_HeaderPressed(column)) return;
    // A click on the sorted column turns its direction.
    if (column == m_sortedColumn) m_sortDirections[column] = -m_sortDirections[column];
    PressHeader(column);
}

// Resets the press state, then routes the press. The Event_MouseDown handler may claim it, presses
// above ContentTop go to the heading, and presses below the last row clear the selection. Non-left
// buttons only adjust the selection. Left presses on a cell may toggle a disclosure triangle or a
// checkbox, or start editing after the normal row selection.
void Listbox::OnMousePress(QMouseEvent* e, bool doubleClick) {
    const QPoint vp = e->position().toPoint();
    const QPoint cp = ToControl(vp);
    // An open editor is closed with its text stored before anything else, since storing can run
    // handlers that change rows.
    if (m_editor) EndEdit(true);
    EnsureLayout();
    m_press = Press::None;
    m_pressDragged = false;
    m_pressDeferredSelect = false;
    m_pressPoint = vp;
    m_pressRow = -1;
    if (Event_MouseDown(cp.x(), cp.y())) {
        m_press = Press::Claimed;
        return;
    }
    if (m_hasHeading && vp.y() < ContentTop()) {
        if (e->button() == Qt::LeftButton) OnHeaderPress(vp.x(), vp.y());
        return;
    }
    const Integer row = RowAtViewportY(vp.y());
    if (row < 0 || row >= ListCount()) {
        // Clicking empty space clears the selection unless the list must always keep one.
        if (!m_requiresSelection && DeselectAllInternal()) RaiseChange();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        // A contextual click selects the row under it unless it is selected.
        if (!m_rows[row].selected) ApplyClickSelection(row, Qt::NoModifier);
        return;
    }
    const Integer column = ColumnAtViewportX(vp.x());
    if (column >= 0) {
        const Integer cx = vp.x() - ColumnLeftInView(column);
        // cx and cy are the click position relative to the cell's top-left corner, using the
        // scroll offset in rows. For example, row 7 with scroll position 5 and row height 20 puts
        // the cell top at ContentTop() + 40.
        const Integer cy = vp.y() - (ContentTop() + (row - m_scrollPosition) * RowHeight());
        if (Event_CellClick(row, column, cx, cy)) return;
        // Event_CellClick may remove rows, so the row is rechecked before indexing.
        if (row >= ListCount()) return;
        // In a hierarchical list, a press on a folder's disclosure triangle toggles expansion
        // without changing the selection. The hit area is the triangle grown by 3 pixels on each
        // side.
        if (m_hierarchical && column == 0 && m_rows[row].folder &&
            TriangleRect(row).adjusted(-3, -3, 3, 3).contains(cx, cy)) {
            Expanded(row, !m_rows[row].expanded);
            return;
        }
        if (EffectiveType(row, column) == TypeCheckbox &&
            CheckboxRect(row, column).adjusted(-2, -2, 2, 2).contains(cx, cy)) {
            // Unchecked and indeterminate boxes become checked; checked ones unchecked.
            CellState(row, column, CellState(row, column) == Checked ? Unchecked : Checked);
            Event_CellAction(row, column);
            return;
        }
    }
    // Captured before the selection changes, so only a click on a row that was already selected,
    // not one that has just become selected, can open the editor.
    const bool wasSelected = m_rows[row].selected;
    ApplyClickSelection(row, e->modifiers());
    // Selection change handlers may shrink the list.
    if (row >= ListCount()) return;
    m_press = Press::Row;
    m_pressRow = row;
    // A double click fires Event_DoubleClick and never starts a drag or an edit.
    if (doubleClick) {
        m_press = Press::None;
        Event_DoubleClick();
        return;
    }
    // Editing starts only on a plain click in an editable cell of a row that was already selected.
    // The press state is cleared so the release does nothing further.
    if (column >= 0 && wasSelected && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
        EffectiveType(row, column) == TypeEditable) {
        m_press = Press::None;
        EditCell(row, column);
    }
}

// Claimed presses forward every move to Event_MouseDrag. With no button down, a move only updates
// the resize cursor and the help tag. Otherwise a Resize press sets the column width, and a Row
// press that has moved at least the platform drag distance becomes either a reorder or a row drag.
void Listbox::OnMouseMove(QMouseEvent* e) {
    const QPoint vp = e->position().toPoint();
    const QPoint cp = ToControl(vp);
    if (m_press == Press::Claimed) {
        Event_MouseDrag(cp.x(), cp.y());
        return;
    }
    if (e->buttons() == Qt::NoButton) {
        // A move with no button down clears any press state still left from an earlier press.
        if (m_press != Press::None) m_press = Press::None;
        if (QWidget* v = Viewport()) {
            const bool onEdge =
                m_columnsResizable && m_hasHeading && vp.y() < ContentTop() && ColumnEdgeNear(vp.x()) >= 0;
            if (onEdge)
                v->setCursor(Qt::SplitHCursor);
            else if (v->cursor().shape() == Qt::SplitHCursor)
                v->unsetCursor();
        }
        ShowCellHelpTag(vp);
        Event_MouseMove(cp.x(), cp.y());
        return;
    }
    if (m_press == Press::Resize) {
        // The new width is the start width plus the horizontal travel from the press point, never
        // below the column's minimum or 4 pixels.
        const Integer min = std::max(m_columns[m_resizeColumn]->MinWidthActual(), 4);
        m_columns[m_resizeColumn]->WidthActual(std::max(min, m_resizeStartWidth + vp.x() - m_pressPoint.x()));
        return;
    }
    if (m_press == Press::Row && !m_pressDragged &&
        (vp - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressDragged = true;
        // Reordering takes precedence over dragging. The deferred selection is dropped so that a
        // multi-row selection survives the release.
        if (m_enableDragReorder) {
            m_press = Press::Reorder;
            m_pressDeferredSelect = false;
        } else if (m_enableDrag && m_pressRow >= 0 && m_pressRow < ListCount() &&
                   m_rows[m_pressRow].selected) {
            m_press = Press::None;
            m_pressDeferredSelect = false;
            StartRowDrag(m_pressRow);
            return;
        }
    }
    if (m_press == Press::Reorder) {
        const Integer rh = std::max(1, RowHeight());
        // Rounds to the nearest gap between rows, with rh kept at least 1 so the division stays
        // defined. With row height 20, a y 29 pixels below ContentTop gives (29+10)/20 = 1, the
        // gap after the first visible row. The result is an insertion index from 0 to ListCount()
        // inclusive, used for the drop indicator.
        const Integer slot = (vp.y() - ContentTop() + rh / 2) / rh;
        m_reorderTarget = std::clamp(m_scrollPosition + std::max(0, slot), 0, ListCount());
        if (QWidget* v = Viewport()) v->update();
    }
}

// The press state is read and cleared first, so handlers called from here see no active press.
void Listbox::OnMouseRelease(QMouseEvent* e) {
    const QPoint vp = e->position().toPoint();
    const QPoint cp = ToControl(vp);
    const Press press = m_press;
    m_press = Press::None;
    switch (press) {
    case Press::Claimed:
        Event_MouseUp(cp.x(), cp.y());
        break;
    case Press::Reorder:
        FinishReorder(vp.y());
        break;
    case Press::Row:
        // Completes the narrowing deferred by ApplyClickSelection. A click without a drag on a row
        // of a larger selection leaves only that row selected.
        if (m_pressDeferredSelect && !m_pressDragged && m_pressRow >= 0 && m_pressRow < ListCount()) {
            m_pressDeferredSelect = false;
            bool changed = false;
            for (Integer i = 0; i < ListCount(); ++i)
                changed |= SetSelectedInternal(i, i == m_pressRow);
            if (changed) RaiseChange();
        }
        break;
    default:
        break;
    }
    // Clears the drop-indicator position whether or not a reorder ran.
    m_reorderTarget = -1;
}

// Shows the help tag of the cell under the pointer as the viewport's tooltip, and clears the
// tooltip when there is no tag. The tooltip is reassigned only when it differs from the current
// one.
void Listbox::ShowCellHelpTag(const QPoint& vp) {
    QWidget* v = Viewport();
    if (!v) return;
    const Integer row = RowAtViewportY(vp.y());
    const Integer column = ColumnAtViewportX(vp.x());
    String tag;
    if (row >= 0 && row < ListCount() && column >= 0)
        if (const ListboxCellExtra* e = FindExtra(row, column)) tag = e->helpTag;
    // Plain text only: cell texts come from outside.
    const QString t = QString::fromStdString(tag.str());
    const QString tip = t.isEmpty() ? QString() : Qt::convertFromPlainText(t, Qt::WhiteSpaceNormal);
    if (v->toolTip() != tip) v->setToolTip(tip);
}

// The drag image spans the full inner width and the height of the row's first cell, in control
// coordinates. It is dragged only if Event_DragRow returns true.
void Listbox::StartRowDrag(Integer row) {
    EnsureLayout();
    const QRect cell = CellBounds(row, 0);
    const QPoint origin = ToControl(QPoint(0, 0));
    auto drag = std::make_shared<DragItem>(Viewport(), origin.x(), cell.y() - origin.y(), InnerWidth(),
                                           cell.height());
    if (Event_DragRow(Ref<DragItem>(drag), row)) drag->Drag();
}

// Moves the row from and its subtree (rows from to end-1, where end comes from SubtreeEnd) to the
// gap under the release point. In hierarchical lists the block is reparented under the folder
// above the gap. Event_DragReorderRows may take over the move by returning true.
void Listbox::FinishReorder(Integer viewportY) {
    if (m_pressRow < 0 || m_pressRow >= ListCount()) return;
    const Integer rh = std::max(1, RowHeight());
    const Integer slot = std::max(0, (viewportY - ContentTop() + rh / 2) / rh);
    Integer target = std::clamp(m_scrollPosition + slot, 0, ListCount());
    const Integer from = m_pressRow;
    const Integer end = SubtreeEnd(from);
    // Gaps from from to end lie inside or at the edges of the moved block, so a drop there changes
    // nothing.
    if (target >= from && target <= end) {
        if (QWidget* v = Viewport()) v->update();
        return; // dropped onto itself
    }
    const Integer count = end - from;
    // newPosition is the index after the block has been removed. Moving rows 2 to 4 (count 3) to
    // gap 8 puts the block at 5, while gap 1 stays 1.
    const Integer newPosition = target > from ? target - count : target;
    // The folder the row lands in, for hierarchical lists.
    Integer parent = -1;
    // The parent is the row above the gap if that row is an expanded folder. Otherwise it is the
    // nearest earlier row with a smaller depth than that row, or none.
    if (m_hierarchical && target > 0) {
        const Integer above = target - 1;
        parent = m_rows[above].folder && m_rows[above].expanded ? above : -1;
        if (parent < 0)
            for (Integer i = above; i >= 0; --i)
                if (m_rows[i].depth < m_rows[above].depth) {
                    parent = i;
                    break;
                }
    }
    if (Event_DragReorderRows(newPosition, parent)) {
        Invalidate();
        return;
    }
    // If the handler changed the rows so that the block no longer matches, the move is abandoned.
    if (from >= ListCount() || SubtreeEnd(from) != end) return; // the handler changed the rows
    if (m_editor) EndEdit(true);
    std::vector<ListboxRow> block;
    block.reserve(count);
    for (Integer i = from; i < end; ++i)
        block.push_back(std::move(m_rows[i]));
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + end);
    // parent is an index from before the removal, so it is shifted back by count when it lay after
    // the block. The shift puts the block's top row one level under the parent, or at depth 0 with
    // no parent, and moves its descendants by the same amount. For example, a top row of depth 2
    // moved under a depth-0 folder gives a shift of -1.
    const Integer depthShift =
        (parent >= 0 ? m_rows[parent > from ? parent - count : parent].depth + 1 : 0) - block.front().depth;
    for (ListboxRow& r : block)
        r.depth = std::max(0, r.depth + depthShift);
    m_rows.insert(m_rows.begin() + newPosition, std::make_move_iterator(block.begin()),
                  std::make_move_iterator(block.end()));
    m_firstSelected = m_selCount > 0 ? -2 : -1;
    m_anchorRow = newPosition;
    RowsChanged();
}

// Qt reports wheel angles in eighths of a degree, 120 per standard notch. Each notch becomes one
// step, with the sign flipped so that positive means down or right. A partial delta still counts
// as one step, so a delta of 40 gives -1. Steps not handled by Event_MouseWheel scroll 3 rows or
// 16 pixels each.
void Listbox::OnWheel(QWheelEvent* e) {
    const QPoint vp = e->position().toPoint();
    const QPoint cp = ToControl(vp);
    auto steps = [](int delta) {
        if (delta == 0) return 0;
        const int s = delta / 120;
        return s != 0 ? -s : (delta > 0 ? -1 : 1); // positive = down or right
    };
    const Integer dy = steps(e->angleDelta().y());
    const Integer dx = steps(e->angleDelta().x());
    if (Event_MouseWheel(cp.x(), cp.y(), dx, dy)) return;
    if (dy != 0) ScrollPosition(m_scrollPosition + 3 * dy);
    if (dx != 0) ScrollPositionX(m_scrollX + 16 * dx);
}

// The menu is shown only if the handler returns true and at least one item was added.
// Event_ContextualMenuAction runs only when an item was chosen.
void Listbox::OnContextMenu(QContextMenuEvent* e) {
    const QPoint cp = ToControl(e->pos());
    auto base = std::make_shared<MenuItem>();
    if (!Event_ConstructContextualMenu(base, cp.x(), cp.y()) || base->Count() == 0) return;
    MenuItem::Ptr hit = base->PopUp(e->globalPos().x(), e->globalPos().y());
    if (hit) Event_ContextualMenuAction(hit);
}

// --- Keys ---

void Listbox::TypeSelect(const String& key) {
    // A key typed within kTypeSelectTicks of the previous one extends the buffer, and a longer
    // pause starts over. The first row whose column-0 text begins with the buffer is selected. For
    // example, typing b selects the first row starting with b, and then typing r quickly moves to
    // the first row starting with br.
    const Integer now = Ticks();
    if (m_typeBuffer.empty() || now - m_typeTicks >= kTypeSelectTicks)
        m_typeBuffer = key;
    else
        m_typeBuffer += key;
    m_typeTicks = now;
    const Integer n = Len(m_typeBuffer);
    for (Integer i = 0; i < ListCount(); ++i) {
        const ListboxCell* c = FindCell(i, 0);
        if (c && fw::Left(c->text, n) == m_typeBuffer) {
            // Skipped when the match is already the only selected row.
            if (!(m_selCount == 1 && m_rows[i].selected)) ListIndex(i);
            return;
        }
    }
}

// The base control handler gets the key first, and list navigation runs only if that handler
// declined it.
Boolean Listbox::Event_KeyDown(const String& key) {
    if (RectControl::Event_KeyDown(key)) return true;
    return DefaultKeyDown(key);
}

Boolean Listbox::DefaultKeyDown(const String& key) {
    // Multi-byte keys skip navigation and only feed type-to-select.
    if (key.size() != 1) { // a character beyond ASCII
        if (!m_typeToSelect || Keyboard::ControlKey() || Keyboard::AltKey()) return false;
        TypeSelect(key);
        return true;
    }
    const int code = static_cast<unsigned char>(key.str()[0]);
    switch (code) {
    case 30: { // up
        const Integer i = ListIndex();
        // With no selection, up selects the first row; on row 0 it stays where it is.
        if (ListCount() > 0 && i != 0) ListIndex(i < 0 ? 0 : i - 1);
        return true;
    }
    case 31: { // down
        const Integer i = ListIndex();
        // Moves one row down unless that would pass the last row.
        if (i + 1 < ListCount()) ListIndex(i + 1);
        return true;
    }
    // These codes only scroll and leave the selection as it is. ScrollPosition is passed raw
    // values such as ListCount() or a position minus a page, which can be negative.
    case 1:
        ScrollPosition(0);
        return true;
    case 4:
        ScrollPosition(ListCount());
        return true;
    case 11:
        ScrollPosition(m_scrollPosition - FullyVisibleRows());
        return true;
    case 12:
        ScrollPosition(m_scrollPosition + FullyVisibleRows());
        return true;
    default:
        break;
    }
    // Printable codes other than 127 feed type-to-select when neither Control nor Alt is held.
    if (m_typeToSelect && code >= 32 && code != 127 && !Keyboard::ControlKey() && !Keyboard::AltKey()) {
        TypeSelect(key);
        return true;
    }
    return false;
}

// m_focusWithEditor records that focus left the list for its own editor. The next FocusIn clears
// it, and the editor's LostFocus uses it to decide whether the list as a whole lost focus.
bool Listbox::FilterWidgetEvent(QEvent* e) {
    // Focus passing between the list and its own cell editor is not a focus
    // change of the list.
    if (e->type() == QEvent::FocusOut && m_editor && m_editor->Widget()) {
        QWidget* to = QApplication::focusWidget();
        if (to && (to == m_editor->Widget() || m_editor->Widget()->isAncestorOf(to))) {
            m_focusWithEditor = true;
            return false;
        }
    }
    if (e->type() == QEvent::FocusIn && m_focusWithEditor) {
        m_focusWithEditor = false;
        return false;
    }
    return RectControl::FilterWidgetEvent(e);
}

// --- Editing ---

void Listbox::PlaceEditor() {
    // Positions the editor over the text area of the edited cell, in the coordinates of the
    // window's content widget. The editor is hidden when its row is scrolled above the view or
    // lies below the bottom of the viewport.
    if (!m_editor) return;
    if (m_editRow < 0 || m_editRow >= ListCount()) return;
    EnsureColumnWidths();
    const Integer rh = RowHeight();
    const Integer y = ContentTop() + (m_editRow - m_scrollPosition) * rh;
    const Integer left = TextLeftOf(m_editRow, m_editColumn);
    const Integer x = ColumnLeftInView(m_editColumn) + left;
    // The width is the column width minus the text inset, and is kept at least 1 pixel.
    const Integer w = m_columns[m_editColumn]->m_actual - left;
    const bool visible = m_editRow >= m_scrollPosition && y < (Viewport() ? Viewport()->height() : 0);
    QPoint origin(0, 0);
    if (Window() && Window()->ContentWidget() && Viewport())
        origin = Viewport()->mapTo(Window()->ContentWidget(), QPoint(0, 0));
    m_editor->SetBounds(origin.x() + x, origin.y() + y, std::max(1, w), rh);
    m_editor->Visible(visible);
}

// Any current edit is closed and stored first, which can run handlers that shrink the list, so the
// bounds are rechecked afterwards.
void Listbox::EditCell(Integer row, Integer column) {
    CheckCell(row, column);
    if (m_editor) EndEdit(true);
    if (row >= ListCount() || column >= ColumnCount()) return; // the ended edit changed the list
    ScrollRowIntoView(row);
    EnsureLayout();
    // Bring the column into view horizontally.
    const Integer left = ColumnLeftInView(column) + m_scrollX;
    const Integer w = m_columns[column]->m_actual;
    if (left < m_scrollX)
        ScrollPositionX(left);
    else if (left + w > m_scrollX + InnerWidth())
        ScrollPositionX(left + w - InnerWidth());

    auto* ed = new TextField(ControlParent(this));
    m_editor = ed;
    m_editRow = row;
    m_editColumn = column;
    ed->TextFont(m_textFont);
    ed->TextSize(m_textSize);
    ed->Text(Cell(row, column));
    PlaceEditor();
    ed->KeyDown = [this](const String& key) { return OnEditorKey(key); };
    // Each callback captures ed and checks m_editor == ed, so late callbacks from a closed editor
    // do nothing.
    ed->TextChange = [this, ed] {
        if (m_editor == ed) Event_CellTextChange(m_editRow, m_editColumn);
    };
    ed->GotFocus = [this, ed] {
        if (m_editor == ed) Event_CellGotFocus(m_editRow, m_editColumn);
    };
    // Losing focus stores the edit. Event_LostFocus fires for the list only if focus moved into
    // the editor from the list and then went somewhere outside the list.
    ed->LostFocus = [this, ed] {
        if (m_editor != ed) return;
        QWidget* to = QApplication::focusWidget();
        const bool toList = to && Widget() && (to == Widget() || Widget()->isAncestorOf(to));
        EndEdit(true);
        if (!toList && m_focusWithEditor) {
            m_focusWithEditor = false;
            Event_LostFocus();
        }
    };
    // The editor starts focused with all of its text selected.
    ed->SetFocus();
    ed->SelStart(0);
    ed->SelLength(Len(ed->Text()));
}

// Event_CellKeyDown sees each key first. If it handled the key or replaced the editor, the key is
// consumed.
Boolean Listbox::OnEditorKey(const String& key) {
    TextField* ed = m_editor;
    if (!ed) return false;
    if (Event_CellKeyDown(m_editRow, m_editColumn, key)) return true;
    if (m_editor != ed) return true; // the handler ended or moved the edit
    // Codes 13, 3 and 9 end the edit and keep the text; code 27 ends it and drops the text.
    if (IsKey(key, 13) || IsKey(key, 3) || IsKey(key, 9)) {
        EndEdit(true);
        return true;
    }
    if (IsKey(key, 27)) {
        EndEdit(false);
        return true;
    }
    return false;
}

void Listbox::EndEdit(bool store) {
    // m_endingEdit, which the guard resets on every exit, stops re-entry during the focus change
    // and the close below. The members are cleared and the callbacks detached before the editor
    // closes, so its focus and text events cannot act on the list. Focus returns to the list if
    // the editor had it.
    if (!m_editor || m_endingEdit) return;
    m_endingEdit = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_endingEdit};
    TextField* ed = m_editor;
    const Integer row = m_editRow, column = m_editColumn;
    const String text = ed->Text();
    m_editor = nullptr;
    m_editRow = m_editColumn = -1;
    ed->KeyDown = nullptr;
    ed->LostFocus = nullptr;
    ed->GotFocus = nullptr;
    ed->TextChange = nullptr;
    if (ed->HasFocus() && Widget()) Widget()->setFocus(Qt::OtherFocusReason);
    ed->Close();
    // If rows or columns changed during the handlers so that the cell no longer exists, the text
    // is dropped and no events fire.
    if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) return;
    if (store) {
        // The text is written straight into the cell before Event_CellAction fires.
        // Event_CellLostFocus fires whether or not the text was kept.
        m_rows[row].CellAt(column).text = text;
        InvalidateCell(row, column);
        Event_CellAction(row, column);
    }
    Event_CellLostFocus(row, column);
}

} // namespace fw
