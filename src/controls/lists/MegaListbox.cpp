// MegaListbox: construction, properties, column options and the owner events.
#include "controls/lists/MegaListbox.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

using namespace fw;

// Starts with fixed even-row, odd-row and three selection-gradient colours.
MegaListbox::MegaListbox(ControlParent parent)
    : Listbox(parent), mEvenColor(RGB(237, 243, 254)), mOddColor(RGB(255, 255, 255)),
      mSelectionGradientStart(RGB(93, 148, 214)), mSelectionGradientEnd(RGB(25, 86, 173)),
      mSelectionGradientTop(RGB(69, 128, 200)) {
    // Typing selects through this list's own search (or not at all).
    TypeToSelect(false);
    // The EditSelectAll menu item is routed to EditSelectAll_Action, and its result is passed back
    // to the handler.
    AddMenuHandler("EditSelectAll", [this] { return EditSelectAll_Action(); });
}

MegaListbox::~MegaListbox() = default;

// Switches to a second fixed colour set. The even and odd colours match the constructor's; only
// the three selection colours differ.
void MegaListbox::ApplyWindowColours() {
    mEvenColor = RGB(237, 243, 254);
    mOddColor = RGB(255, 255, 255);
    mSelectionGradientStart = RGB(80, 171, 233);
    mSelectionGradientEnd = RGB(2, 118, 215);
    mSelectionGradientTop = RGB(15, 145, 224);
    // Each colour or property setter ends with InvalidateCell(-1, -1). ColumnOptions passes (-1,
    // column) instead.
    InvalidateCell(-1, -1);
}

void MegaListbox::UseGradient(Boolean v) {
    mUseGradient = v;
    InvalidateCell(-1, -1);
}

void MegaListbox::UseAlternateRows(Boolean v) {
    mUseAlternateRows = v;
    InvalidateCell(-1, -1);
}

void MegaListbox::ButtonColumn(Integer v) {
    mButtonColumn = v;
    InvalidateCell(-1, -1);
}

void MegaListbox::EvenColor(Color c) {
    mEvenColor = c;
    InvalidateCell(-1, -1);
}

void MegaListbox::OddColor(Color c) {
    mOddColor = c;
    InvalidateCell(-1, -1);
}

void MegaListbox::SelectionGradientStart(Color c) {
    mSelectionGradientStart = c;
    InvalidateCell(-1, -1);
}

void MegaListbox::SelectionGradientEnd(Color c) {
    mSelectionGradientEnd = c;
    InvalidateCell(-1, -1);
}

void MegaListbox::SelectionGradientTop(Color c) {
    mSelectionGradientTop = c;
    InvalidateCell(-1, -1);
}

std::shared_ptr<MegaListOptions> MegaListbox::ColumnOptions(Integer column) const {
    // A negative column, or one never set, answers nullptr instead of throwing, unlike the setter.
    if (column < 0 || column >= static_cast<Integer>(mPopupOptions.size())) return nullptr;
    return mPopupOptions[static_cast<size_t>(column)];
}

void MegaListbox::ColumnOptions(Integer column, std::shared_ptr<MegaListOptions> options) {
    // Only negative columns are refused; any higher column is accepted.
    if (column < 0) throw OutOfBoundsException("MegaListbox.ColumnOptions: column out of range");
    if (column >= static_cast<Integer>(mPopupOptions.size()))
        mPopupOptions.resize(static_cast<size_t>(column) + 1);
    // The pointer is shared, so one options object can serve several columns, and later changes to
    // it show in each of them.
    mPopupOptions[static_cast<size_t>(column)] = std::move(options);
    InvalidateCell(-1, column);
}

void MegaListbox::Event_Open() {
    // Resets the click and row tracking before the base class opens.
    mLastClickColumn = -1;
    mLastClickRow = -1;
    mLastRow = -1;
    Listbox::Event_Open();
}

void MegaListbox::Event_GotFocus() {
    // The selection bar changes to its active colours.
    mHasFocus = true;
    InvalidateCell(-1, -1);
}

void MegaListbox::Event_LostFocus() {
    mHasFocus = false;
    InvalidateCell(-1, -1);
}

// --- Owner events: the base raises the owner's slot ---

Boolean MegaListbox::Event_CellDoubleClick(Integer row, Integer column) {
    // When the owner has set no slot, a Boolean event answers False.
    return CellDoubleClick ? CellDoubleClick(row, column) : false;
}
void MegaListbox::Event_CellOptionChange(Integer row, Integer column, const String& option, Integer index) {
    if (CellOptionChange) CellOptionChange(row, column, option, index);
}
void MegaListbox::Event_CellMouseOver(Integer row, Integer column) {
    if (CellMouseOver) CellMouseOver(row, column);
}
void MegaListbox::Event_CellMouseOut() {
    if (CellMouseOut) CellMouseOut();
}
void MegaListbox::Event_CellMouseEnter(Integer row, Integer column) {
    if (CellMouseEnter) CellMouseEnter(row, column);
}
void MegaListbox::Event_CellMouseExit(Integer row, Integer column) {
    if (CellMouseExit) CellMouseExit(row, column);
}
Boolean MegaListbox::Event_LastSelectedRow(Integer previousRow) {
    // False when no slot is set, as with the other Boolean events.
    return LastSelectedRow ? LastSelectedRow(previousRow) : false;
}
Boolean MegaListbox::Event_ShowMenuHere(Integer row, Integer column, Integer x, Integer y) {
    // Answers the owner's slot when set and False otherwise.
    return ShowMenuHere ? ShowMenuHere(row, column, x, y) : false;
}
void MegaListbox::Event_DroppedOnRow(Integer row, const Ref<DragItem>& item) {
    // With no slot set, the dropped item is ignored.
    if (DroppedOnRow) DroppedOnRow(row, item);
}
void MegaListbox::Event_ListButtonAction(const std::shared_ptr<cListButton>& button, Integer row) {
    if (ListButtonAction) ListButtonAction(button, row);
}
void MegaListbox::Event_DraggingOverRow(Integer row) {
    if (DraggingOverRow) DraggingOverRow(row);
}
Boolean MegaListbox::Event_PreventHighlightOnDragOver(Integer row, const Ref<DragItem>& item) {
    // False without a slot.
    return PreventHighlightOnDragOver ? PreventHighlightOnDragOver(row, item) : false;
}
void MegaListbox::Event_PreBackGroundPaint(Graphics& g, Integer row, Integer column) {
    // Runs the owner's slot with the cell's Graphics when one is set.
    if (PreBackGroundPaint) PreBackGroundPaint(g, row, column);
}
String MegaListbox::Event_GetButtonCaption(Integer row) {
    // A default-constructed String when no slot is set.
    return GetButtonCaption ? GetButtonCaption(row) : String();
}
Boolean MegaListbox::Event_AddRowToXML(Integer row, XmlNode& parent, XmlDocument& doc, XmlNode& current) {
    // False when no owner slot is set to add the row.
    return AddRowToXML ? AddRowToXML(row, parent, doc, current) : false;
}
void MegaListbox::Event_DoubleClick(Integer row) {
    if (DoubleClick) DoubleClick(row);
}
Boolean MegaListbox::Event_DeleteKey() {
    // False when no owner slot is set.
    return DeleteKey ? DeleteKey() : false;
}
void MegaListbox::Event_SelectionChanged(Integer listIndex) {
    // Passes the list index to the owner's slot when one is set.
    if (SelectionChanged) SelectionChanged(listIndex);
}
