#pragma once
// MegaListbox: the list box behind nearly every list of the application. On
// top of fw::Listbox it paints alternate rows, a gradient selection bar,
// buttons and option arrows inside cells and a drop highlight; it tracks the
// pointer over cells (with help tags for cut-off texts), detects double clicks
// with its own timing, shows option pop-ups for columns, selects rows by
// typing, moves between editable cells with Tab, offers column-drag and
// geometry helpers, row and checked-row helpers, and exports the table as CSV,
// tab-delimited text or XML.
//
// Owners customise it through the events below; a Boolean event answered True
// means the owner did the work and the list skips its own behaviour for that
// step. The list keeps pointer enter and leave, focus, drag-over, drag exit
// and drop for itself: they do not reach the owner under their own names.
#include "controls/lists/MegaListOptions.h"
#include "controls/lists/MegaListPopup.h"
#include "controls/lists/TypeSelectCache.h"
#include "controls/lists/cListButton.h"
#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/gui/Listbox.h"
#include "framework/xml/XmlDocument.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fw {
class DragItem;
class Graphics;
class Picture;
} // namespace fw

class MegaListbox : public fw::Listbox {
public:
    using Integer = fw::Integer;
    using Boolean = fw::Boolean;
    using String = fw::String;
    using Color = fw::Color;

    explicit MegaListbox(fw::ControlParent parent);
    ~MegaListbox() override;

    // --- Switches and colours ---
    Boolean UseDoubleClick() const { return mUseDoubleClick; }
    void UseDoubleClick(Boolean v) { mUseDoubleClick = v; }
    Boolean UseGradient() const { return mUseGradient; }
    void UseGradient(Boolean v);
    Boolean UseAlternateRows() const { return mUseAlternateRows; }
    void UseAlternateRows(Boolean v);
    Boolean ShowHelpTag() const { return mShowHelpTag; }
    void ShowHelpTag(Boolean v) { mShowHelpTag = v; }
    Boolean DontFireChange() const { return mDontFireChange; }
    void DontFireChange(Boolean v) { mDontFireChange = v; }
    Boolean NoChange() const { return mNoChange; }
    void NoChange(Boolean v) { mNoChange = v; }
    Boolean EnableDragFeedback() const { return mEnableDragFeedback; }
    void EnableDragFeedback(Boolean v) { mEnableDragFeedback = v; }
    Boolean disableHeaders() const { return mDisableHeaders; }
    void disableHeaders(Boolean v) { mDisableHeaders = v; }
    Boolean EnableTypeSelection() const { return mEnableTypeSelection; }
    void EnableTypeSelection(Boolean v) { mEnableTypeSelection = v; }
    Integer TypeSelectColumn() const { return mTypeSelectColumn; }
    void TypeSelectColumn(Integer v) { mTypeSelectColumn = v; }
    Boolean EnableTabColumns() const { return mEnableTabColumns; }
    void EnableTabColumns(Boolean v) { mEnableTabColumns = v; }
    Boolean PreventExpandingOnDBClick() const { return mPreventExpandingOnDBClick; }
    void PreventExpandingOnDBClick(Boolean v) { mPreventExpandingOnDBClick = v; }
    Integer ButtonColumn() const { return mButtonColumn; }
    void ButtonColumn(Integer v);

    Color EvenColor() const { return mEvenColor; }
    void EvenColor(Color c);
    Color OddColor() const { return mOddColor; }
    void OddColor(Color c);
    Color SelectionGradientStart() const { return mSelectionGradientStart; }
    void SelectionGradientStart(Color c);
    Color SelectionGradientEnd() const { return mSelectionGradientEnd; }
    void SelectionGradientEnd(Color c);
    Color SelectionGradientTop() const { return mSelectionGradientTop; }
    void SelectionGradientTop(Color c);
    // The colours every list placed on a window carries.
    void ApplyWindowColours();

    // --- State owners read (and may set) ---
    // The selected row as of the last reported change of selection.
    Integer LastRow() const { return mLastRow; }
    void LastRow(Integer v) { mLastRow = v; }
    // The row marked under a drag in progress; the row a drop would go to.
    Integer dragOverRow() const { return mDragOverRow; }
    void dragOverRow(Integer v) { mDragOverRow = v; }
    Integer droppedOnRow() const { return mDroppedOnRow; }
    void droppedOnRow(Integer v) { mDroppedOnRow = v; }
    // True while the list has the keyboard focus.
    Boolean HasFocus() const { return mHasFocus; }
    void HasFocus(Boolean v) { mHasFocus = v; }
    // Where the last press on a cell button happened.
    Integer LastClickX() const { return mLastClickX; }
    void LastClickX(Integer v) { mLastClickX = v; }
    Integer LastClickY() const { return mLastClickY; }
    void LastClickY(Integer v) { mLastClickY = v; }
    // The column being dragged by the user (-1 none); setting repaints.
    Integer DraggingColumn() const { return mDraggingColumn; }
    void DraggingColumn(Integer column);

    // The pop-up that shows column options; the owner sets it in Open.
    std::shared_ptr<MegaListPopup> ActivePopupMenu() const { return mActivePopupMenu; }
    void ActivePopupMenu(std::shared_ptr<MegaListPopup> menu) { mActivePopupMenu = std::move(menu); }

    // --- Column options ---
    // The option list of a column; nullptr when it has none.
    std::shared_ptr<MegaListOptions> ColumnOptions(Integer column) const;
    // Attaches an option list to a column (nullptr removes it) and repaints it.
    void ColumnOptions(Integer column, std::shared_ptr<MegaListOptions> options);

    // --- Painting and hover ---
    // The row height the selection bar, buttons, arrows and drop outline use.
    Integer GetRowHeight();
    void AddButton(std::shared_ptr<cListButton> button);
    const std::vector<std::shared_ptr<cListButton>>& Buttons() const { return mButs; }
    // The cell button under a point of the list; nullptr when none.
    std::shared_ptr<cListButton> InButton(Integer x, Integer y);
    // Whether the point lies over the text of the cell under it.
    Boolean CursorOverText(Integer x, Integer y);

    // --- Selection, clicks, keys, editing ---
    // Sets the check box of `column` in every row.
    void SelectAll(Integer column, Boolean checked);
    // Edits the cell with its whole text selected.
    void doEditCell(Integer row, Integer column);
    // The Select All command: selects every row, then raises Change once.
    Boolean EditSelectAll_Action();

    // --- Drag feedback and column geometry ---
    // The row under a vertical position (not checked against ListCount).
    Integer GetRowFromY(Integer y);
    // The left edge of a column; 0 for a column out of range.
    Integer ColumnLeft(Integer column);
    Integer GetActualColumnWidths();
    // The column whose left (or right) half holds x; -1 when none.
    Integer isWithinColumn(Integer x, Integer y, Boolean leftHalf);
    // Exchanges two columns with their headings, widths, cells and tags.
    void SwapColumn(Integer first, Integer second);
    // A picture of a column as it shows on screen, with `above` pixels above the list.
    fw::Ref<fw::Picture> GetColumnAsPicture(Integer column, Integer above);
    void ColumnWidthsSave();
    void ColumnWidthsApply(Integer defaultWidth);

    // --- Rows and exports ---
    using fw::Listbox::AddRow;
    // Adds a row: cell 0 = first, cell 1 = second, cells 2... = more.
    void AddRow(const String& first, const String& second, const std::vector<String>& more);
    // Adds one row per text; failures are dropped with the rows added so far kept.
    void AddArray(const std::vector<String>& items);
    // Removes a row; a single selection moves to the row now at that index.
    void RemoveSingleRow(Integer row);
    void RemoveSelectedRows();
    // The first row whose column-0 text equals `text` (case ignored); -1 none.
    Integer IndexOf(const String& text);
    // The first column whose heading equals `heading` (case ignored); -1 none.
    Integer GetColumnFromHeader(const String& heading);
    std::vector<String> GetColumnAsArray(Integer column);
    std::vector<fw::Variant> GetColumnTagsAsArray(Integer column);
    // Appends the column's text of each selected row, last row first.
    void GetSelectedRows(Integer column, std::vector<String>& rows);
    Boolean HasACheckedRow(Integer column);
    Integer GetNumberOfCheckedRows(Integer column);
    void DeselectAllCheckedItems(Integer column);
    // Headings and rows, comma-separated; fields holding a comma, a quote or
    // a line end are quoted. Every line ends with a line end.
    String AsCSV();
    // Headings joined by Tab, a line end, then the whole table's text.
    String AsTabDelimited();
    // The table as XML; nothing (after a message) when the XML classes fail.
    std::optional<fw::XmlDocument> AsXML();

    // --- Events (slots the owner binds) ---
    // Inherited and raised as before: Open, EnableMenuItems, CellClick,
    // CellTextPaint, CellBackgroundPaint, CellAction, Change, MouseDown,
    // MouseMove, MouseUp, KeyDown, CellKeyDown.
    std::function<Boolean(Integer row, Integer column)> CellDoubleClick;
    std::function<void(Integer row, Integer column, const String& option, Integer index)> CellOptionChange;
    std::function<void(Integer row, Integer column)> CellMouseOver;
    std::function<void()> CellMouseOut;
    std::function<void(Integer row, Integer column)> CellMouseEnter;
    std::function<void(Integer row, Integer column)> CellMouseExit;
    std::function<Boolean(Integer previousRow)> LastSelectedRow;
    std::function<Boolean(Integer row, Integer column, Integer x, Integer y)> ShowMenuHere;
    std::function<void(Integer row, const fw::Ref<fw::DragItem>& item)> DroppedOnRow;
    std::function<void(const std::shared_ptr<cListButton>& button, Integer row)> ListButtonAction;
    std::function<void(Integer row)> DraggingOverRow;
    std::function<Boolean(Integer row, const fw::Ref<fw::DragItem>& item)> PreventHighlightOnDragOver;
    std::function<void(fw::Graphics& g, Integer row, Integer column)> PreBackGroundPaint;
    std::function<String(Integer row)> GetButtonCaption;
    std::function<Boolean(Integer row, fw::XmlNode& parent, fw::XmlDocument& doc, fw::XmlNode& current)>
        AddRowToXML;
    std::function<void(Integer row)> DoubleClick;
    std::function<Boolean()> DeleteKey;
    std::function<void(Integer listIndex)> SelectionChanged;

protected:
    virtual Boolean Event_CellDoubleClick(Integer row, Integer column);
    virtual void Event_CellOptionChange(Integer row, Integer column, const String& option, Integer index);
    virtual void Event_CellMouseOver(Integer row, Integer column);
    virtual void Event_CellMouseOut();
    virtual void Event_CellMouseEnter(Integer row, Integer column);
    virtual void Event_CellMouseExit(Integer row, Integer column);
    virtual Boolean Event_LastSelectedRow(Integer previousRow);
    virtual Boolean Event_ShowMenuHere(Integer row, Integer column, Integer x, Integer y);
    virtual void Event_DroppedOnRow(Integer row, const fw::Ref<fw::DragItem>& item);
    virtual void Event_ListButtonAction(const std::shared_ptr<cListButton>& button, Integer row);
    virtual void Event_DraggingOverRow(Integer row);
    virtual Boolean Event_PreventHighlightOnDragOver(Integer row, const fw::Ref<fw::DragItem>& item);
    virtual void Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer column);
    virtual String Event_GetButtonCaption(Integer row);
    virtual Boolean Event_AddRowToXML(Integer row, fw::XmlNode& parent, fw::XmlDocument& doc,
                                      fw::XmlNode& current);
    virtual void Event_DoubleClick(Integer row);
    virtual Boolean Event_DeleteKey();
    virtual void Event_SelectionChanged(Integer listIndex);

    // Draws the option arrows at the right edge of a cell whose row starts at `top`.
    void DrawPopup(fw::Graphics& g, Integer top);

    // The base list box's events, handled here.
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Change() override;
    Boolean Event_CellClick(Integer row, Integer column, Integer x, Integer y) override;
    void Event_DoubleClick() override;
    Boolean Event_CellKeyDown(Integer row, Integer column, const String& key) override;
    Boolean Event_KeyDown(const String& key) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_MouseUp(Integer x, Integer y) override;
    void Event_MouseMove(Integer x, Integer y) override;
    void Event_MouseEnter(Integer x, Integer y) override;
    void Event_MouseExit() override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    Boolean Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    Boolean Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) override;
    Boolean Event_DragOver(Integer x, Integer y, const fw::Ref<fw::DragItem>& obj, Integer action) override;
    void Event_DragExit(const fw::Ref<fw::DragItem>& obj, Integer action) override;
    void Event_DropObject(const fw::Ref<fw::DragItem>& obj, Integer action) override;

    using fw::Listbox::Event_DoubleClick;

private:
    // Events the list keeps for itself.
    using fw::Listbox::DragExit;
    using fw::Listbox::DragOver;
    using fw::Listbox::DropObject;
    using fw::RectControl::GotFocus;
    using fw::RectControl::LostFocus;
    using fw::RectControl::MouseEnter;
    using fw::RectControl::MouseExit;

    void DisplayOptionsMenu(Integer row, Integer column);
    Boolean DoTabKey(Integer row, Integer column);
    void TypeSelect(const String& key);
    void StartTypeSequence(const String& key);
    Boolean HorizontalScrollBarVisible();
    void DrawCellButtons(fw::Graphics& g, Integer row);
    Integer ButtonWidth(const String& caption);
    fw::Ref<fw::Picture> ButtonPicture(const String& caption, Boolean selected, Integer width);
    // Width of a text in the default font of an off-screen picture.
    fw::Double DefaultFontWidth(const String& text);
    void ExitHoveredCell();
    void InvalidateRowIfAny(Integer row);

    Boolean mUseDoubleClick = false;
    Boolean mUseGradient = false;
    Boolean mUseAlternateRows = false;
    Boolean mShowHelpTag = false;
    Boolean mDontFireChange = false;
    Boolean mNoChange = false;
    Boolean mEnableDragFeedback = false;
    Boolean mDisableHeaders = false;
    Boolean mEnableTypeSelection = false;
    Integer mTypeSelectColumn = 0;
    Boolean mEnableTabColumns = false;
    Boolean mPreventExpandingOnDBClick = false;
    Integer mButtonColumn = 0;
    Color mEvenColor;
    Color mOddColor;
    Color mSelectionGradientStart;
    Color mSelectionGradientEnd;
    Color mSelectionGradientTop;

    Integer mLastRow = -1;
    Integer mDragOverRow = -1;
    Integer mDroppedOnRow = -1;
    Boolean mHasFocus = false;
    Integer mLastClickX = 0;
    Integer mLastClickY = 0;
    Integer mDraggingColumn = -1;
    std::shared_ptr<MegaListPopup> mActivePopupMenu;

    Integer mLastClickColumn = -1;
    Integer mLastClickRow = -1;
    Integer mLastClickTicks = 0;
    std::vector<std::shared_ptr<MegaListOptions>> mPopupOptions;
    Integer curRow = -1;
    Integer curCol = -1;
    std::vector<std::shared_ptr<cListButton>> mButs;
    TypeSelectCache mCache;
    String mTypeBuffer;
    Integer mLastTypeTime = 0;
    std::optional<fw::Dictionary> savedColumnWidths;
    Integer OldSelCount = -1;

    // Measurements and button pictures kept between paints (same pixels).
    Integer mMeasuredRowHeight = -1;
    String mMeasuredFont;
    fw::Double mMeasuredSize = -1;
    std::map<std::pair<std::string, bool>, std::shared_ptr<fw::Picture>> mButtonPictures;
    std::shared_ptr<fw::Picture> mScratch;
    std::shared_ptr<fw::Picture> mButtonScratch;
    std::map<std::string, Integer> mButtonWidths;
};
