#pragma once
// fw::Listbox: the framework's list box. Rows of cells in columns, optional
// headings, hierarchical folder rows, single or multiple selection, check box
// and editable cells, per-cell paint hooks, sorting and drag and drop.
//
// Rows and columns count from 0. Reading or writing a row or column that does
// not exist raises OutOfBoundsException; column -1 stands for a whole row and
// row -1 for a whole column where noted. Setting data by code raises no event,
// except that every change of the selection raises Change.
//
// Painting: for every visible row slot, also the empty slots below the last
// row, and every visible column, the list makes one Graphics clipped to the
// cell with its origin at the cell's top-left and the list's font settings,
// then raises CellBackgroundPaint (True: the list paints no background, no
// selection and no grid line) and, for real rows, CellTextPaint with the place
// where the list would put the text (True: the list draws no check box and no
// text). The list draws its text with the graphics' settings as the hooks left
// them, so a font, size, bold or colour set in a hook carries into it.
//
// Expanding a folder row raises ExpandRow; rows added with AddRow while it runs
// become the folder's children. Collapsing raises CollapseRow and then removes
// the child rows.
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/gui/ListboxRow.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/RectControl.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QMouseEvent;
class QPainter;
class QWheelEvent;
class QContextMenuEvent;

namespace fw {

class DragItem;
class DragItemDropTarget;
class Graphics;
class ListColumn;
class ListboxView;
class Picture;
class TextField;

class Listbox : public RectControl {
public:
    // Cell and column types (CellType 0 takes the column's type).
    static constexpr Integer TypeDefault = 0;
    static constexpr Integer TypeNormal = 1;
    static constexpr Integer TypeCheckbox = 2;
    static constexpr Integer TypeEditable = 3;
    // Alignments (CellAlignment 0 takes the column's alignment).
    static constexpr Integer AlignDefault = 0;
    static constexpr Integer AlignLeft = 1;
    static constexpr Integer AlignCenter = 2;
    static constexpr Integer AlignRight = 3;
    static constexpr Integer AlignDecimal = 4;
    // Check box states.
    static constexpr Integer Unchecked = 0;
    static constexpr Integer Checked = 1;
    static constexpr Integer Indeterminate = 2;
    // Selection types.
    static constexpr Integer SelectionSingle = 0;
    static constexpr Integer SelectionMultiple = 1;
    // Grid line styles.
    static constexpr Integer BordersDefault = 0;
    static constexpr Integer BordersNone = 1;
    static constexpr Integer BordersThinDotted = 2;
    static constexpr Integer BordersThinSolid = 3;
    static constexpr Integer BordersThickSolid = 4;
    static constexpr Integer BordersDoubleThinSolid = 5;

    // Pixels per hierarchy level, and the room a check box takes in its cell.
    static constexpr Integer kIndentWidth = 16;
    static constexpr Integer kCheckboxWidth = 20;

    explicit Listbox(ControlParent parent);
    ~Listbox() override;

    // --- Rows ---
    void AddRow(const String& text);
    // Adds a row with these cell texts (column 0 first).
    void AddRow(const std::vector<String>& cells);
    void AddFolder(const String& text);
    // Inserts before `row` (ListCount appends). indent is the hierarchy depth.
    void InsertRow(Integer row, const String& text, Integer indent = 0);
    void InsertFolder(Integer row, const String& text, Integer indent = 0);
    void RemoveRow(Integer row);
    void DeleteAllRows();
    Integer ListCount() const { return static_cast<Integer>(m_rows.size()); }
    // The row added or inserted last; -1 when none.
    Integer LastIndex() const { return m_lastIndex; }

    String List(Integer row) const;
    void List(Integer row, const String& text);
    // Cell(r, c); Cell(r, -1) is the row's cells joined by Tab; Cell(-1, c) the
    // column's cells joined by line ends; Cell(-1, -1) the whole table: cells
    // joined by Tab, rows by EndOfLine, no final line end.
    String Cell(Integer row, Integer column) const;
    // Cell(r, -1, text) fills the row's cells from Tab-separated text.
    void Cell(Integer row, Integer column, const String& text);

    Variant RowTag(Integer row) const;
    void RowTag(Integer row, const Variant& tag);
    Ref<Picture> RowPicture(Integer row) const;
    void RowPicture(Integer row, const std::shared_ptr<Picture>& picture);
    Variant CellTag(Integer row, Integer column) const;
    void CellTag(Integer row, Integer column, const Variant& tag);
    Boolean CellBold(Integer row, Integer column) const;
    void CellBold(Integer row, Integer column, Boolean v);
    Boolean CellItalic(Integer row, Integer column) const;
    void CellItalic(Integer row, Integer column, Boolean v);
    String CellHelpTag(Integer row, Integer column) const;
    void CellHelpTag(Integer row, Integer column, const String& text);

    // Check boxes: CellCheck is CellState == Checked.
    Boolean CellCheck(Integer row, Integer column) const;
    void CellCheck(Integer row, Integer column, Boolean v);
    Integer CellState(Integer row, Integer column) const;
    void CellState(Integer row, Integer column, Integer state);

    Integer CellType(Integer row, Integer column) const;
    void CellType(Integer row, Integer column, Integer type);
    Integer ColumnType(Integer column) const;
    void ColumnType(Integer column, Integer type);
    Integer CellAlignment(Integer row, Integer column) const;
    void CellAlignment(Integer row, Integer column, Integer alignment);
    Integer ColumnAlignment(Integer column) const;
    void ColumnAlignment(Integer column, Integer alignment);
    // Pixels added to the text's x (the cell's and the column's add up).
    Integer CellAlignmentOffset(Integer row, Integer column) const;
    void CellAlignmentOffset(Integer row, Integer column, Integer offset);
    Integer ColumnAlignmentOffset(Integer column) const;
    void ColumnAlignmentOffset(Integer column, Integer offset);

    // --- Hierarchy ---
    Boolean Hierarchical() const { return m_hierarchical; }
    void Hierarchical(Boolean v);
    Boolean RowIsFolder(Integer row) const;
    Integer RowDepth(Integer row) const;
    Boolean Expanded(Integer row) const;
    void Expanded(Integer row, Boolean v);

    // --- Columns and headings ---
    Integer ColumnCount() const { return static_cast<Integer>(m_columns.size()); }
    void ColumnCount(Integer count);
    Ref<ListColumn> Column(Integer column) const;
    Boolean HasHeading() const { return m_hasHeading; }
    void HasHeading(Boolean v);
    String Heading(Integer column) const;
    void Heading(Integer column, const String& text);
    Integer HeaderHeight() const { return m_headerHeight; }
    void HeaderHeight(Integer v);
    // Lines of Tab-separated cells; with HasHeading the first line gives the
    // headings, every other line adds a row.
    String InitialValue() const { return m_initialValue; }
    void InitialValue(const String& text);
    // Comma-separated width expressions, one per column ("20,200,*",
    // "65%,*"); reading gives the text last set.
    String ColumnWidths() const { return m_columnWidths; }
    void ColumnWidths(const String& text);
    Boolean ColumnsResizable() const { return m_columnsResizable; }
    void ColumnsResizable(Boolean v) { m_columnsResizable = v; }
    // Whether heading clicks are taken (they sort); off: heading presses do nothing.
    Boolean HeaderClicksEnabled() const { return m_headerClicks; }
    void HeaderClicksEnabled(Boolean v) { m_headerClicks = v; }

    // --- Sorting ---
    Integer SortedColumn() const { return m_sortedColumn; }
    void SortedColumn(Integer column);
    // +1 ascending, -1 descending.
    Integer ColumnSortDirection(Integer column) const;
    void ColumnSortDirection(Integer column, Integer direction);
    // The heading drawn with the sort mark; -1 none.
    Integer HeadingIndex() const { return m_headingIndex; }
    void HeadingIndex(Integer column);
    // Sorts by SortedColumn in its direction (stable; siblings stay under
    // their folder). Nothing when no column is sorted.
    void Sort();
    // As a heading click, without turning the direction of the sorted column:
    // the column becomes the sorted column, SortColumn is raised and, unless
    // it answers True, the rows are sorted.
    void PressHeader(Integer column);

    // --- Selection ---
    Integer SelectionType() const { return m_selectionType; }
    void SelectionType(Integer v);
    // The first selected row, -1 when none. Setting selects exactly that row
    // (-1: none), scrolls it into view and raises Change, even when unchanged.
    Integer ListIndex() const;
    void ListIndex(Integer row);
    Boolean Selected(Integer row) const;
    void Selected(Integer row, Boolean v);
    Integer SelCount() const { return m_selCount; }
    // A click in the empty area keeps the selection.
    Boolean RequiresSelection() const { return m_requiresSelection; }
    void RequiresSelection(Boolean v) { m_requiresSelection = v; }

    // --- Scrolling ---
    // The first visible row (clamped).
    Integer ScrollPosition() const;
    void ScrollPosition(Integer row);
    Integer ScrollPositionX() const;
    void ScrollPositionX(Integer pixels);
    Boolean ScrollBarVertical() const { return m_scrollBarVertical; }
    void ScrollBarVertical(Boolean v);
    Boolean ScrollBarHorizontal() const { return m_scrollBarHorizontal; }
    void ScrollBarHorizontal(Boolean v);
    // Scroll bars show only while needed (off: always while switched on).
    Boolean AutoHideScrollbars() const { return m_autoHide; }
    void AutoHideScrollbars(Boolean v);

    // Hit tests in control coordinates; -1 outside any cell or in the heading.
    Integer RowFromXY(Integer x, Integer y);
    Integer ColumnFromXY(Integer x, Integer y);
    // Repaints a cell; -1 for a whole row or column (-1, -1: everything).
    void InvalidateCell(Integer row, Integer column);
    void Refresh(Boolean eraseBackground = true) override;
    void Invalidate(Boolean eraseBackground = true) override;

    // --- Appearance ---
    // -1: from the font (text height + 4).
    Integer DefaultRowHeight() const { return m_defaultRowHeight; }
    void DefaultRowHeight(Integer v);
    // The height of every row in pixels.
    Integer RowHeight();
    String TextFont() const { return m_textFont; }
    void TextFont(const String& name);
    Double TextSize() const { return m_textSize; }
    void TextSize(Double size);
    Boolean Bold() const { return m_bold; }
    void Bold(Boolean v);
    Integer GridLinesHorizontal() const { return m_gridH; }
    void GridLinesHorizontal(Integer style);
    Integer GridLinesVertical() const { return m_gridV; }
    void GridLinesVertical(Integer style);
    Boolean Border() const { return m_border; }
    void Border(Boolean v);
    // The list's own selection colour (while it has the focus).
    Color HighlightColor() const { return m_highlight; }
    void HighlightColor(Color c);

    // --- Editing ---
    // Opens an editor over the cell with its text, all selected. The edit
    // ends on Return, Enter or Tab, a press elsewhere in the list or focus
    // loss: the cell takes the text, then CellAction, then CellLostFocus.
    // Escape ends it without storing; only CellLostFocus is raised.
    void EditCell(Integer row, Integer column);
    // The editor of the cell being edited; nullptr when none.
    TextField* ActiveCell() const { return m_editor; }

    // --- Drag and drop ---
    // Rows may be dragged out (DragRow decides); may be set per press.
    Boolean EnableDrag() const { return m_enableDrag; }
    void EnableDrag(Boolean v) { m_enableDrag = v; }
    // Rows may be moved within the list by dragging (DragReorderRows decides).
    Boolean EnableDragReorder() const { return m_enableDragReorder; }
    void EnableDragReorder(Boolean v) { m_enableDragReorder = v; }
    void AcceptTextDrop();
    void AcceptFileDrop(const String& fileType = String());
    void AcceptRawDataDrop(const String& mimeType);

    // Printable keys the owner leaves select the first row whose column-0 text
    // starts with what was typed (on by default). A list with its own typing
    // search turns it off.
    Boolean TypeToSelect() const { return m_typeToSelect; }
    void TypeToSelect(Boolean v) { m_typeToSelect = v; }

    // Whether the scroll bars are on screen now (not just switched on).
    Boolean VerticalScrollBarShown();
    Boolean HorizontalScrollBarShown();

    // The inner width that percentages and shares of the column widths divide.
    Integer InnerWidth() const;
    // Geometry of a cell in control coordinates (after scrolling).
    QRect CellBounds(Integer row, Integer column);

    // --- Events (slots the owner binds) ---
    std::function<void()> Change;
    std::function<Boolean(Integer row, Integer column, Integer x, Integer y)> CellClick;
    std::function<void()> DoubleClick;
    std::function<void(Integer row, Integer column)> CellAction;
    std::function<void(Integer row, Integer column)> CellGotFocus;
    std::function<void(Integer row, Integer column)> CellLostFocus;
    std::function<void(Integer row, Integer column)> CellTextChange;
    std::function<Boolean(Integer row, Integer column, const String& key)> CellKeyDown;
    std::function<void(Integer row)> ExpandRow;
    std::function<void(Integer row)> CollapseRow;
    std::function<Boolean(Integer column)> HeaderPressed;
    std::function<Boolean(Integer column)> SortColumn;
    std::function<Boolean(Integer row1, Integer row2, Integer column, Integer& result)> CompareRows;
    std::function<Boolean(Graphics& g, Integer row, Integer column)> CellBackgroundPaint;
    std::function<Boolean(Graphics& g, Integer row, Integer column, Integer x, Integer y)> CellTextPaint;
    std::function<Boolean(Integer x, Integer y, Integer deltaX, Integer deltaY)> MouseWheel;
    std::function<Boolean(const MenuItem::Ptr& base, Integer x, Integer y)> ConstructContextualMenu;
    std::function<Boolean(const MenuItem::Ptr& hitItem)> ContextualMenuAction;
    std::function<Boolean(const Ref<DragItem>& drag, Integer row)> DragRow;
    std::function<Boolean(Integer newPosition, Integer parentRow)> DragReorderRows;
    std::function<Boolean(Integer x, Integer y, const Ref<DragItem>& obj, Integer action)> DragOver;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DragExit;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DropObject;

protected:
    virtual void Event_Change();
    virtual Boolean Event_CellClick(Integer row, Integer column, Integer x, Integer y);
    virtual void Event_DoubleClick();
    virtual void Event_CellAction(Integer row, Integer column);
    virtual void Event_CellGotFocus(Integer row, Integer column);
    virtual void Event_CellLostFocus(Integer row, Integer column);
    virtual void Event_CellTextChange(Integer row, Integer column);
    virtual Boolean Event_CellKeyDown(Integer row, Integer column, const String& key);
    virtual void Event_ExpandRow(Integer row);
    virtual void Event_CollapseRow(Integer row);
    virtual Boolean Event_HeaderPressed(Integer column);
    virtual Boolean Event_SortColumn(Integer column);
    virtual Boolean Event_CompareRows(Integer row1, Integer row2, Integer column, Integer& result);
    virtual Boolean Event_CellBackgroundPaint(Graphics& g, Integer row, Integer column);
    virtual Boolean Event_CellTextPaint(Graphics& g, Integer row, Integer column, Integer x, Integer y);
    virtual Boolean Event_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    virtual Boolean Event_ConstructContextualMenu(const MenuItem::Ptr& base, Integer x, Integer y);
    virtual Boolean Event_ContextualMenuAction(const MenuItem::Ptr& hitItem);
    virtual Boolean Event_DragRow(const Ref<DragItem>& drag, Integer row);
    virtual Boolean Event_DragReorderRows(Integer newPosition, Integer parentRow);
    virtual Boolean Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action);
    virtual void Event_DragExit(const Ref<DragItem>& obj, Integer action);
    virtual void Event_DropObject(const Ref<DragItem>& obj, Integer action);

    // The owner's KeyDown first, then DefaultKeyDown.
    Boolean Event_KeyDown(const String& key) override;
    // The list's own keys: arrows move the selection, Home, End and the page
    // keys scroll, printable keys select by typing (while TypeToSelect).
    Boolean DefaultKeyDown(const String& key);
    bool FilterWidgetEvent(QEvent* e) override;
    QWidget* ChildHost(Integer page) override;

private:
    friend class ListColumn;
    friend class ListboxView;

    struct Expansion {
        Integer parent;
        Integer insertAt;
        Integer depth;
    };

    ListboxView* View() const;
    QWidget* Viewport() const;

    // Data helpers.
    void CheckRow(Integer row) const;
    void CheckColumn(Integer column) const;
    void CheckCell(Integer row, Integer column) const;
    const ListboxCell* FindCell(Integer row, Integer column) const;
    const ListboxCellExtra* FindExtra(Integer row, Integer column) const;
    ListboxCellExtra& CellExtra(Integer row, Integer column);
    Integer InsertRowAt(Integer row, const String& text, Integer depth, Boolean folder);
    void AddRowInternal(const String& text, Boolean folder);
    // Removes rows [first, first + count); true when a selected row went.
    bool EraseRows(Integer first, Integer count);
    Integer SubtreeEnd(Integer row) const;
    void RowsChanged();

    // Selection helpers.
    bool SetSelectedInternal(Integer row, bool v);
    bool DeselectAllInternal();
    void RaiseChange();
    void ScrollRowIntoView(Integer row);

    // Columns and layout.
    void ColumnGeometryChanged();
    void EnsureColumnWidths();
    void EnsureLayout();
    void UpdateScrollBars();
    Integer ContentTop() const;
    Integer VisibleRowSlots();
    Integer FullyVisibleRows();
    Integer MaxScrollPosition();
    Integer TotalColumnWidth();
    Integer ColumnLeftInView(Integer column); // viewport x of the column's left edge
    QPoint ToViewport(Integer x, Integer y) const;
    QPoint ToControl(const QPoint& viewportPoint) const;
    Integer RowAtViewportY(Integer y);    // any slot, may be >= ListCount; -1 in heading
    Integer ColumnAtViewportX(Integer x); // -1 outside the columns
    Integer ColumnEdgeNear(Integer x);    // the column whose right edge is near x, -1

    // Text placement.
    Integer TextLeftOf(Integer row, Integer column); // indent plus check box room
    Integer EffectiveType(Integer row, Integer column) const;
    Integer EffectiveAlignment(Integer row, Integer column) const;
    Integer EffectiveOffset(Integer row, Integer column) const;
    void TextPosition(Graphics& g, Integer row, Integer column, const String& text, Integer& x, Integer& y);
    QRect CheckboxRect(Integer row, Integer column); // in cell coordinates
    QRect TriangleRect(Integer row);                 // in cell coordinates

    // Painting.
    void PaintViewport(QPainter& painter, const QRect& area);
    void PaintHeader(QPainter& painter, Integer width);
    void PaintCell(Graphics& g, Integer row, Integer column, Integer width, Integer height);
    void DrawCheckbox(Graphics& g, const QRect& box, Integer state);
    void DrawTriangle(Graphics& g, const QRect& box, Boolean expanded);
    void PrepareCellGraphics(Graphics& g);

    // Input.
    void OnMousePress(QMouseEvent* e, bool doubleClick);
    void OnMouseMove(QMouseEvent* e);
    void OnMouseRelease(QMouseEvent* e);
    void OnWheel(QWheelEvent* e);
    void OnContextMenu(QContextMenuEvent* e);
    void OnHeaderPress(Integer x, Integer y);
    void HeaderClicked(Integer column);
    void ApplyClickSelection(Integer row, Qt::KeyboardModifiers mods);
    void StartRowDrag(Integer row);
    void ShowCellHelpTag(const QPoint& viewportPoint);
    void FinishReorder(Integer viewportY);
    void TypeSelect(const String& key);
    void OnScrollBarMoved();

    // Editing.
    Boolean OnEditorKey(const String& key);
    void EndEdit(bool store);
    void PlaceEditor();
    void EditedRowsMoved();

    // Sorting.
    int CompareForSort(Integer row1, Integer row2, Integer column);
    void SortRange(Integer first, Integer end, Integer depth, Integer column, Integer direction);

    std::vector<ListboxRow> m_rows;
    std::vector<std::shared_ptr<ListColumn>> m_columns;
    std::vector<String> m_headings;
    std::vector<Integer> m_columnTypes;
    std::vector<Integer> m_columnAlignments;
    std::vector<Integer> m_columnOffsets;
    std::vector<Integer> m_sortDirections;
    std::vector<Expansion> m_expansions;

    Integer m_lastIndex = -1;
    Boolean m_hierarchical = false;
    Boolean m_hasHeading = false;
    Integer m_headerHeight = 22;
    String m_initialValue;
    String m_columnWidths;
    Boolean m_columnsResizable = false;
    Boolean m_headerClicks = true;
    Integer m_sortedColumn = -1;
    Integer m_headingIndex = -1;

    Integer m_selectionType = SelectionSingle;
    Integer m_selCount = 0;
    mutable Integer m_firstSelected = -1; // cache; -2 when stale
    Integer m_anchorRow = -1;
    Boolean m_requiresSelection = false;
    bool m_inChange = false;
    bool m_changePending = false;

    Integer m_scrollPosition = 0;
    Integer m_scrollX = 0;
    Boolean m_scrollBarVertical = true;
    Boolean m_scrollBarHorizontal = false;
    Boolean m_autoHide = true;
    bool m_widthsDirty = true;
    bool m_scrollDirty = true;
    bool m_syncingScrollBars = false;
    Integer m_widthsFor = -1; // inner width the actual widths were computed for

    Integer m_defaultRowHeight = -1;
    Integer m_rowHeight = -1; // cache
    String m_textFont = "System";
    Double m_textSize = 0;
    Boolean m_bold = false;
    Integer m_gridH = BordersDefault;
    Integer m_gridV = BordersDefault;
    Boolean m_border = true;
    Color m_highlight;

    // Editing.
    TextField* m_editor = nullptr;
    Integer m_editRow = -1;
    Integer m_editColumn = -1;
    bool m_endingEdit = false;

    // Press tracking.
    enum class Press { None, Claimed, Row, Resize, Reorder };
    Press m_press = Press::None;
    QPoint m_pressPoint;
    Integer m_pressRow = -1;
    Boolean m_pressDeferredSelect = false; // plain press on a row of a multiple selection
    Boolean m_pressDragged = false;
    Integer m_resizeColumn = -1;
    Integer m_resizeStartWidth = 0;
    Integer m_reorderTarget = -1;

    Boolean m_enableDrag = false;
    Boolean m_enableDragReorder = false;
    DragItemDropTarget* m_dropTarget = nullptr;

    // Focus moved from the list into its own editor (no LostFocus for that).
    bool m_focusWithEditor = false;

    // Type-to-select.
    Boolean m_typeToSelect = true;
    String m_typeBuffer;
    Integer m_typeTicks = 0;
};

} // namespace fw
