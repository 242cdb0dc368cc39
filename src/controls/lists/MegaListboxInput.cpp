// MegaListbox: selection changes, clicks and double clicks, option pop-ups,
// cell buttons, keys (expansion, delete, Tab between editable cells,
// type-to-select), editing and Select All.
#include "controls/lists/MegaListbox.h"

#include "framework/core/Clock.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DoubleClickTime.h"
#include "framework/gui/Keyboard.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/TextField.h"

#include <cstdlib>

using namespace fw;

namespace {

constexpr Integer kTypeSequenceTicks = 30; // half a second between typed keys
constexpr Integer kButtonSlop = 6;         // a button release must stay this close

// A one-character key gives its byte value; any longer key text gives -1 and matches none of the
// codes below.
Integer KeyCode(const String& key) {
    return key.size() == 1 ? static_cast<unsigned char>(key.str()[0]) : -1;
}

} // namespace

// --- Selection ---

void MegaListbox::Event_Change() {
    // NoChange silences the whole handler, LastRow included; Select All relies on this to avoid
    // one Change per row.
    if (mNoChange) return;
    // An owner answering True stops everything, so LastRow keeps its old value as well.
    if (Event_LastSelectedRow(mLastRow)) return;
    const Integer index = ListIndex();
    // Fires when the index moves or when the number of selected rows changes with the index kept,
    // as when a multiple selection grows; OldSelCount starts at -1, so the first change always
    // fires.
    if (index != mLastRow || SelCount() != OldSelCount) {
        Event_SelectionChanged(index);
        OldSelCount = SelCount();
    }
    // DontFireChange holds back only the owner's Change; SelectionChanged and LastRow still
    // update.
    if (!mDontFireChange) Listbox::Event_Change();
    mLastRow = ListIndex();
}

Boolean MegaListbox::EditSelectAll_Action() {
    // The guard clears the flag if selecting throws; on the normal path it is cleared explicitly
    // before the one Change.
    mNoChange = true;
    struct Reset {
        Boolean& flag;
        ~Reset() { flag = false; }
    } reset{mNoChange};
    // Each Selected call raises Change, which returns at once while NoChange is set.
    for (Integer row = ListCount() - 1; row >= 0; --row)
        Selected(row, true);
    mNoChange = false;
    Listbox::Event_Change();
    return false;
}

void MegaListbox::Event_EnableMenuItems() {
    if (auto bar = MenuBar::Current())
        if (auto item = bar->FindItem("EditSelectAll"))
            item->Enabled(SelectionType() == SelectionMultiple || ActiveCell() != nullptr);
    Listbox::Event_EnableMenuItems();
}

void MegaListbox::SelectAll(Integer column, Boolean checked) {
    for (Integer row = 0; row < ListCount(); ++row)
        CellCheck(row, column, checked);
}

// --- Clicks ---

Boolean MegaListbox::Event_CellClick(Integer row, Integer column, Integer x, Integer y) {
    // A column with options shows its pop-up in place of the normal click unless ShowMenuHere
    // answers True; in that case the click goes on to the double-click test.
    if (ColumnOptions(column) && !Event_ShowMenuHere(row, column, x, y)) {
        DisplayOptionsMenu(row, column);
        return true;
    }
    const Integer now = Ticks();
    // A second click on the same cell within DoubleClickTime goes to CellDoubleClick and skips the
    // base click; the stored click is not updated, so a third quick click counts as another double
    // click.
    if (mUseDoubleClick && now - mLastClickTicks <= DoubleClickTime() && row == mLastClickRow &&
        column == mLastClickColumn)
        return Event_CellDoubleClick(row, column);
    mLastClickTicks = now;
    mLastClickRow = row;
    mLastClickColumn = column;
    return Listbox::Event_CellClick(row, column, x, y);
}

void MegaListbox::DisplayOptionsMenu(Integer row, Integer column) {
    if (!mActivePopupMenu) {
        Beep();
        MsgBox("No popupmenu was set for " + Name() + EndOfLine + EndOfLine +
               "Set the ActivePopupmenu in the open event of the list box to a new MegaListPopup instance.");
        return;
    }
    std::shared_ptr<MegaListOptions> options = ColumnOptions(column);
    const Integer index = mActivePopupMenu->Show(options);
    // -1 means the pop-up was dismissed; any other index outside the options is ignored too, and
    // the cell keeps its text.
    if (index == -1 || !options || index < 0 || index > options->Options.Ubound()) return;
    const String option = options->Options(index);
    // The cell takes the new text before CellOptionChange, so the owner reads the new value.
    Cell(row, column, option);
    InvalidateCell(row, column);
    Event_CellOptionChange(row, column, option, index);
}

void MegaListbox::Event_DoubleClick() {
    const Integer index = ListIndex();
    // The row is toggled only when one is selected, but DoubleClick is raised even with ListIndex
    // -1.
    if (Hierarchical() && !mPreventExpandingOnDBClick && index >= 0) Expanded(index, !Expanded(index));
    Event_DoubleClick(ListIndex());
}

Boolean MegaListbox::Event_MouseDown(Integer x, Integer y) {
    // With headers disabled, presses in the top 22 pixels are swallowed before the base list sees
    // them.
    if (mDisableHeaders && HasHeading() && y < 22) return true;
    // A press on a cell button is consumed and its point recorded; the action waits for MouseUp.
    if (!mButs.empty() && InButton(x, y)) {
        mLastClickX = x;
        mLastClickY = y;
        return true;
    }
    return Listbox::Event_MouseDown(x, y);
}

void MegaListbox::Event_MouseUp(Integer x, Integer y) {
    const Integer row = GetRowFromY(y);
    // The action needs the release within 5 pixels of the press on both axes; e.g. a press at
    // (100, 40) and a release at (104, 43) fire, a release at (106, 40) does not.
    if (row < ListCount() && std::abs(x - mLastClickX) < kButtonSlop &&
        std::abs(y - mLastClickY) < kButtonSlop)
        if (auto button = InButton(x, y)) Event_ListButtonAction(button, row);
    Listbox::Event_MouseUp(x, y);
}

// --- Keys ---

Boolean MegaListbox::Event_KeyDown(const String& key) {
    const Integer code = KeyCode(key);
    // In a hierarchical list with a selection, code 29 expands and code 28 collapses the selected
    // row; the key is consumed.
    if (Hierarchical() && ListIndex() >= 0 && (code == 28 || code == 29)) {
        Expanded(ListIndex(), code == 29);
        return true;
    }
    if (code == 8 && Event_DeleteKey()) return true;
    if (mEnableTabColumns && code == 9 && DoTabKey(-1, 0)) return true;
    // The owner's KeyDown gets the key before type-to-select and the default handling.
    if (RectControl::Event_KeyDown(key)) return true;
    // Printable characters typed without modifier keys feed type-to-select and are consumed; any
    // other key restarts the sequence with itself and goes on to the default handling.
    if (mEnableTypeSelection && code >= 32 && code <= 126 && !Keyboard::OptionKey() && !Keyboard::AltKey() &&
        !Keyboard::ControlKey() && !Keyboard::CommandKey()) {
        TypeSelect(key);
        return true;
    }
    if (mEnableTypeSelection) StartTypeSequence(key);
    return DefaultKeyDown(key);
}

void MegaListbox::StartTypeSequence(const String& key) {
    mTypeBuffer = key;
    mLastTypeTime = Ticks();
    mCache.Clear();
}

void MegaListbox::TypeSelect(const String& key) {
    const Integer now = Ticks();
    // Keys less than 30 ticks apart extend the buffer: "a" then "b" 10 ticks later searches "ab",
    // while after a pause "b" starts a new search.
    if (now < mLastTypeTime + kTypeSequenceTicks) {
        mTypeBuffer += key;
        mLastTypeTime = now;
    } else {
        StartTypeSequence(key);
    }
    // The cache is rebuilt whenever its count differs from the row count, from each row's text in
    // TypeSelectColumn.
    if (mCache.Count() != ListCount()) {
        std::vector<String> texts;
        texts.reserve(static_cast<size_t>(ListCount()));
        for (Integer row = 0; row < ListCount(); ++row)
            texts.push_back(Cell(row, mTypeSelectColumn));
        mCache.Build(texts);
    }
    const Integer row = mCache.Find(mTypeBuffer);
    if (row >= 0) ListIndex(row);
}

// Walks cells in reading order, forward with wrap to the next row or backward with Shift, and
// edits the first cell whose own or column type is editable; e.g. with 3 columns, forward from (0,
// 2) checks (1, 0) next. From KeyDown, (-1, 0) forward with several columns checks (0, 1) first.
Boolean MegaListbox::DoTabKey(Integer row, Integer column) {
    const Integer last = ColumnCount() - 1;
    if (last < 0) return false;
    Integer r = row, c = column;
    if (Keyboard::AsyncShiftKey()) {
        if (r == -1) r = ListCount();
        for (;;) {
            if (c == 0) {
                --r;
                c = last;
            } else {
                --c;
            }
            if (r < 0) break;
            if (CellType(r, c) == TypeEditable || ColumnType(c) == TypeEditable) {
                EditCell(r, c);
                if (ActiveCell()) ActiveCell()->SelLength(1000000);
                return true;
            }
        }
    } else {
        if (r == -1 && ColumnCount() > 1) r = 0;
        for (;;) {
            if (c == last) {
                ++r;
                c = 0;
            } else {
                ++c;
            }
            if (r >= ListCount()) break;
            if (r >= 0 && (CellType(r, c) == TypeEditable || ColumnType(c) == TypeEditable)) {
                EditCell(r, c);
                if (ActiveCell()) ActiveCell()->SelLength(1000000);
                return true;
            }
        }
    }
    // Running off either end clears the selection and returns False, letting the key go on to
    // other handling.
    ListIndex(-1);
    return false;
}

Boolean MegaListbox::Event_CellKeyDown(Integer row, Integer column, const String& key) {
    if (Listbox::Event_CellKeyDown(row, column, key)) return true;
    // The base handler sees the key first; Tab moves on only when the owner did not take it.
    if (mEnableTabColumns && KeyCode(key) == 9) return DoTabKey(row, column);
    return false;
}

void MegaListbox::doEditCell(Integer row, Integer column) {
    EditCell(row, column);
    // Selects the editor's text from the start so that typing replaces it.
    if (TextField* editor = ActiveCell()) {
        editor->SelStart(0);
        editor->SelLength(10000);
    }
}
