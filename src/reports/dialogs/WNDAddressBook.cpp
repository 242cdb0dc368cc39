/*
 * Shows the system address book in a floating window, with groups on the left and the contacts of
 * the chosen group on the right, filtered by the search field. LSTGroups_Open reads the groups,
 * sorts them by name and tags each row with its group. Choosing a group or typing in the search
 * field calls ListItems, which reads the book again and rebuilds the contact rows and the count
 * label. The activate, deactivate and mouse-down events return keyboard focus to the list that
 * last held it.
 */
#include "reports/dialogs/WNDAddressBook.h"

#include "controls/Splitter.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/Numbers.h"
#include "framework/files/AddressBook.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "platform/search/HISearchField.h"
#include "support/Resources.h"
#include "support/TextCatalog.h"

#include <algorithm>
#include <numeric>

namespace {

// A single holder behind Instance.
fw::ImplicitInstance<WNDAddressBook>& TheInstance() {
    static fw::ImplicitInstance<WNDAddressBook> instance;
    return instance;
}

// The look shared by both lists; each caller then sets the gradient and alternate rows its own
// way.
void SetUpList(MegaListbox* list) {
    list->SelectionType(0);
    list->DefaultRowHeight(20);
    list->TextFont("System");
    list->TextSize(10);
    list->SelectionGradientTop(fw::Color(0x0F91E0));
    list->SelectionGradientStart(fw::Color(0x50ABE9));
    list->SelectionGradientEnd(fw::Color(0x0276D7));
    list->OddColor(fw::Color(0xFFFFFF));
    list->EvenColor(fw::Color(0xEDF3FE));
    list->ScrollBarVertical(true);
    list->HasHeading(true);
}

} // namespace

WNDAddressBook* WNDAddressBook::Instance() {
    return TheInstance().Get();
}

fw::String WNDAddressBook::kcard() {
    return TextCatalog::GetLocalizedString("WNDAddressBook.kcard", "card");
}

fw::String WNDAddressBook::kcards() {
    return TextCatalog::GetLocalizedString("WNDAddressBook.kcards", "cards");
}

fw::String WNDAddressBook::kAll() {
    return TextCatalog::GetLocalizedString("WNDAddressBook.kAll", "All");
}

WNDAddressBook::WNDAddressBook() {
    Title("Addresses");
    Frame(Floating);
    Width(536);
    Height(254);
    MinWidth(500);
    MinHeight(250);
    MaxWidth(32000);
    MaxHeight(32000);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Placement(PlacementParentScreen);
    MenuBarVisible(true);

    LSTGroups = new MegaListbox(this);
    LSTGroups->SetBounds(20, 74, 178, 160);
    LSTGroups->SetLocks(true, true, false, true);
    LSTGroups->ColumnCount(1);
    LSTGroups->Heading(0, "Groups");
    SetUpList(LSTGroups);
    LSTGroups->UseGradient(true);
    LSTGroups->UseAlternateRows(false);
    LSTGroups->ColumnsResizable(false);
    LSTGroups->Open = [this] { LSTGroups_Open(); };
    LSTGroups->Change = [this] { LSTGroups_Change(); };
    // Heading clicks go to handlers that clear the sort heading.
    LSTGroups->SortColumn = [this](fw::Integer c) { return LSTGroups_SortColumn(c); };
    LSTGroups->CellTextPaint = [this](fw::Graphics& g, fw::Integer r, fw::Integer c, fw::Integer,
                                      fw::Integer) { return LSTGroups_CellTextPaint(g, r, c); };

    txtTitle = new fw::StaticText(this);
    txtTitle->SetBounds(20, 14, 496, 20);
    txtTitle->SetLocks(true, true, true, false);
    txtTitle->Text("Select a contact from the list below");

    LSTnames = new MegaListbox(this);
    LSTnames->SetBounds(210, 74, 306, 160);
    LSTnames->SetLocks(true, true, true, true);
    LSTnames->ColumnCount(2);
    LSTnames->Heading(0, "Name");
    LSTnames->Heading(1, "Company");
    LSTnames->ColumnWidths("150");
    LSTnames->ColumnsResizable(true);
    SetUpList(LSTnames);
    LSTnames->UseAlternateRows(true);
    LSTnames->UseGradient(false);
    LSTnames->Open = [this] { LSTnames_Open(); };
    LSTnames->SortColumn = [this](fw::Integer c) { return LSTnames_SortColumn(c); };
    LSTnames->CellTextPaint = [this](fw::Graphics& g, fw::Integer r, fw::Integer c, fw::Integer,
                                     fw::Integer) { return LSTnames_CellTextPaint(g, r, c); };

    HISearchField1 = new HISearchField(this);
    HISearchField1->SetBounds(405, 44, 111, 24);
    HISearchField1->SetLocks(false, true, true, false);
    HISearchField1->Open = [this] { HISearchField1_Open(); };
    HISearchField1->TextChanged = [this] { HISearchField1_TextChanged(); };
    HISearchField1->Cancel = [this] { HISearchField1_Cancel(); };
    HISearchField1->MouseUp = [this](fw::Integer x, fw::Integer y) { HISearchField1_MouseUp(x, y); };

    lblCount = new fw::StaticText(this);
    lblCount->SetBounds(268, 45, 125, 20);
    lblCount->SetLocks(false, true, true, false);
    lblCount->Alignment(fw::StaticText::AlignRight);
    lblCount->TextFont("smallSystem");
    lblCount->Text("cards");

    Splitter1 = new Splitter(this);
    Splitter1->SetBounds(199, 74, 11, 160);
    Splitter1->SetLocks(false, true, false, true);
    Splitter1->DrawTransparent = true;
    Splitter1->Minimum = 150;
    Splitter1->Maximum = 100;

    AddMenuHandlers();
}

void WNDAddressBook::AddMenuHandlers() {
    AddMenuHandler("WindowMinimize", [this] { return WindowMinimize_Action(); });
    AddMenuHandler("WindowZoom", [this] { return WindowZoom_Action(); });
}

void WNDAddressBook::Event_Open() {
    // The transparent resize box has no counterpart here.
    WindowMenuWindow::Event_Open();
}

void WNDAddressBook::LSTGroups_Open() {
    // Column 0 is centred by default; the cell paint handler then left-aligns each cell as it is
    // drawn.
    LSTGroups->ColumnAlignment(0, fw::Listbox::AlignCenter);
    fw::AddressBook book;
    std::vector<fw::Ref<fw::AddressBookGroup>> groups = book.Groups();
    std::vector<fw::String> names;
    for (const auto& g : groups)
        names.push_back(g->Name());
    // Sorting a permutation of indices keeps each name paired with its group, and stable_sort
    // keeps equal names in the book's order. Example: groups work, Family, Clubs give the order 2,
    // 1, 0.
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    // fw::String orders without regard to case.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
    // The pictures are loaded here and ListItems uses contactPic, so contacts should be listed
    // only after this handler has run.
    abPic = Resources::GetTiffPicture("addressbook.tif");
    contactPic = Resources::GetTiffPicture("abcontact.tiff");
    groupPic = Resources::GetTiffPicture("abgroup.tif");
    // The All row carries no group tag; ListItems treats that as the whole book.
    LSTGroups->AddRow("All");
    LSTGroups->RowPicture(LSTGroups->LastIndex(), abPic);
    for (size_t i : order) {
        LSTGroups->AddRow(names[i]);
        LSTGroups->CellTag(LSTGroups->LastIndex(), 0, fw::Variant(groups[i]));
        LSTGroups->RowPicture(LSTGroups->LastIndex(), groupPic);
        fw::Thread::YieldToNext();
    }
}

void WNDAddressBook::LSTnames_Open() {
    LSTnames->ColumnAlignment(0, fw::Listbox::AlignCenter);
}

fw::Boolean WNDAddressBook::LSTGroups_CellTextPaint(fw::Graphics&, fw::Integer row, fw::Integer column) {
    // Switches each column-0 cell to left alignment just before it is drawn; returning false
    // leaves the drawing itself to the list.
    if (column == 0) LSTGroups->CellAlignment(row, 0, fw::Listbox::AlignLeft);
    return false;
}

fw::Boolean WNDAddressBook::LSTnames_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column) {
    if (column == 0) LSTnames->CellAlignment(row, 0, fw::Listbox::AlignLeft);
    // The alternate row fills leave their colour in the graphics.
    g.ForeColor(fw::Color(0x000000));
    return false;
}

fw::Boolean WNDAddressBook::LSTGroups_SortColumn(fw::Integer) {
    // Clearing the heading index and returning true keeps the rows in their listed order when a
    // heading is clicked.
    LSTGroups->HeadingIndex(-1);
    return true;
}

fw::Boolean WNDAddressBook::LSTnames_SortColumn(fw::Integer) {
    LSTnames->HeadingIndex(-1);
    return true;
}

void WNDAddressBook::LSTGroups_Change() {
    // The search is cleared first, so the new group is listed without a filter.
    HISearchField1->Text("");
    ListItems("");
}

void WNDAddressBook::ListItems(const fw::String& filter) {
    // Rows are deleted first, so when no group is selected the list is empty and the label reads 0
    // cards.
    LSTnames->DeleteAllRows();
    const fw::Integer selected = LSTGroups->ListIndex();
    if (selected >= 0) {
        fw::AddressBook book;
        std::vector<fw::Ref<fw::AddressBookContact>> cards;
        const fw::Variant tag = LSTGroups->CellTag(selected, 0);
        fw::Ref<fw::AddressBookGroup> group =
            tag.IsA<fw::AddressBookGroup>() ? tag.ObjectValue<fw::AddressBookGroup>() : nullptr;
        if (group) {
            // The book was read afresh: find the group by its name.
            for (const auto& g : book.Groups())
                if (g->Name() == group->Name()) cards = g->Contacts();
        } else {
            cards = book.Contacts();
        }
        for (const auto& card : cards) {
            const fw::String first = card->FirstName(), last = card->LastName();
            // Example: the filter an lists Dan Lee and Sam Jordan, one by first name and one by
            // last name. A positive InStr result counts as a match, and company names are never
            // searched.
            const bool listed = filter.empty() || fw::InStr(first, filter) > 0 || fw::InStr(last, filter) > 0;
            if (listed) {
                // The row text joins the first and last names with a space; the contact itself is
                // stored in column 0's tag.
                LSTnames->AddRow(first + " " + last);
                const fw::Integer row = LSTnames->LastIndex();
                LSTnames->RowPicture(row, contactPic);
                LSTnames->Cell(row, 1, card->CompanyName());
                LSTnames->CellTag(row, 0, fw::Variant(card));
            }
            fw::Thread::YieldToNext();
        }
    }
    const fw::Integer n = LSTnames->ListCount();
    // Example: 1 gives 1 card, while 0 and 3 give 0 cards and 3 cards.
    lblCount->Text(fw::Str(n) + " " + (n == 1 ? kcard() : kcards()));
}

void WNDAddressBook::HISearchField1_Open() {
    HISearchField1->CancelButton(true);
    HISearchField1->SearchIcon(true);
    HISearchField1->DescriptiveText("");
}

void WNDAddressBook::HISearchField1_TextChanged() {
    ListItems(HISearchField1->Text());
}

void WNDAddressBook::HISearchField1_Cancel() {
    HISearchField1->Text("");
}

void WNDAddressBook::HISearchField1_MouseUp(fw::Integer, fw::Integer) {
    HISearchField1->Refresh();
    HISearchField1->SetFocus();
    HISearchField1->Refresh();
}

void WNDAddressBook::Event_Activate() {
    // Refreshes the search field before the base activation runs.
    HISearchField1->Refresh();
    WindowMenuWindow::Event_Activate();
}

void WNDAddressBook::Event_Deactivate() {
    // While the search field has focus, the list remembered from earlier is kept.
    if (!HISearchField1->HasFocus()) {
        // Calling RectControl::HasFocus by qualified name bypasses virtual dispatch, so any
        // MegaListbox override is skipped and the base control answers.
        if (LSTGroups->fw::RectControl::HasFocus())
            HadFocus = LSTGroups;
        else if (LSTnames->fw::RectControl::HasFocus())
            HadFocus = LSTnames;
    }
    WindowMenuWindow::Event_Deactivate();
}

fw::Boolean WNDAddressBook::Event_MouseDown(fw::Integer x, fw::Integer y) {
    // A click in the window returns focus to the remembered list, or to the groups list when none
    // was recorded; the base handler still runs, and the result is always false.
    if (HadFocus)
        HadFocus->SetFocus();
    else
        LSTGroups->SetFocus();
    WindowMenuWindow::Event_MouseDown(x, y);
    return false;
}
