/*
 * Builds the column widths sheet and runs it. ShowMe adds one row per column of the section,
 * holding the column's header caption and its stored width, and runs the sheet modally over the
 * parent. On OK it joins the edited widths with "," into NewColumnWidths. The buttons only set the
 * private OK flag and then hide or close the sheet, and ShowMe reads that flag once the sheet
 * returns. Instance hands out the one shared sheet.
 */
#include "reports/dialogs/WNDColumnWidths.h"

#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "filters/FilterDetails.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"

#include <vector>

namespace {

// The function-local static creates the holder on first use; Get then returns the open sheet or
// builds one.
fw::ImplicitInstance<WNDColumnWidths>& TheInstance() {
    static fw::ImplicitInstance<WNDColumnWidths> instance;
    return instance;
}

} // namespace

WNDColumnWidths* WNDColumnWidths::Instance() {
    return TheInstance().Get();
}

WNDColumnWidths::WNDColumnWidths() {
    Title("Custom Column Widths");
    Frame(Sheet);
    Width(312);
    Height(303);
    Resizeable(false);
    Visible(false);

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(14, 14, 284, 44);
    StaticText1->Text(
        "Set custom column widths here for the selected filter. Set a column width to 0 to have "
        "Brannic Rankvane automatically set its width.");
    StaticText1->TextFont("smallSystem");
    StaticText1->TextColor(fw::Color(0x000000));
    StaticText1->Multiline(true);

    Listbox1 = new MegaListbox(this);
    Listbox1->SetBounds(0, 70, 312, 180);
    Listbox1->ColumnCount(2);
    Listbox1->HasHeading(true);
    Listbox1->Heading(0, "Column");
    Listbox1->Heading(1, "Width");
    Listbox1->DefaultRowHeight(20);
    Listbox1->TextFont("smallSystem");
    Listbox1->Border(true);
    Listbox1->ScrollBarVertical(true);
    Listbox1->ColumnsResizable(true);
    Listbox1->UseAlternateRows(true);
    Listbox1->EvenColor(fw::RGB(237, 243, 254));
    Listbox1->OddColor(fw::RGB(255, 255, 255));
    Listbox1->EnableTabColumns(true);
    Listbox1->TabIndex(0);
    Listbox1->Open = [this] { Listbox1_Open(); };
    // The row fills leave their colour in the graphics; texts are black.
    Listbox1->CellTextPaint = [](fw::Graphics& g, fw::Integer, fw::Integer, fw::Integer, fw::Integer) {
        g.ForeColor(fw::Color(0x000000));
        return false;
    };
    // Heading clicks never sort.
    Listbox1->SortColumn = [](fw::Integer) { return true; };

    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(126, 263, 80, 20);
    PushButton2->Caption("Cancel");
    PushButton2->Cancel(true);
    PushButton2->TabIndex(1);
    PushButton2->Action = [this] { PushButton2_Action(); };

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(218, 263, 80, 20);
    PushButton1->Caption("OK");
    PushButton1->Default(true);
    PushButton1->TabIndex(2);
    PushButton1->Action = [this] { PushButton1_Action(); };
}

void WNDColumnWidths::Listbox1_Open() {
    // Only column 1 becomes editable, so the captions in column 0 cannot be typed over.
    Listbox1->ColumnType(1, fw::Listbox::TypeEditable);
}

void WNDColumnWidths::ShowMe(const FilterDetails& section, fw::Window* parent) {
    // An empty column list gives no row.
    const std::vector<fw::String> columns =
        section.Columns.empty() ? std::vector<fw::String>() : fw::Split(section.Columns, ",");
    // Widths are matched to columns by position. An empty ColumnWidths gives "0" for every row,
    // and a shorter list pads with "0": Columns "a,b,c" with widths "80,120" gives rows 80, 120
    // and 0.
    std::vector<fw::String> widths = fw::Split(section.ColumnWidths, ",");
    for (size_t i = 0; i < columns.size(); ++i) {
        Listbox1->AddRow(DBGlobals::GetHeaderForDBColumn(columns[i]));
        const fw::String width =
            i < widths.size() && !section.ColumnWidths.empty() ? widths[i] : fw::String("0");
        Listbox1->Cell(Listbox1->LastIndex(), 1, width);
    }

    // Returns once the sheet is hidden by OK or closed by Cancel.
    ShowModalWithin(parent);

    if (OK) {
        widths.clear();
        // At most one width per column is read back, in row order, so the joined string lines up
        // with the section's Columns list.
        for (fw::Integer row = 0;
             row < Listbox1->ListCount() && row < static_cast<fw::Integer>(columns.size()); ++row)
            widths.push_back(Listbox1->Cell(row, 1));
        NewColumnWidths = fw::Join(widths, ",");
    }
}

void WNDColumnWidths::PushButton1_Action() {
    // Hiding rather than closing keeps the cells alive so ShowMe can still read them after the
    // modal run returns.
    OK = true;
    Hide();
}

void WNDColumnWidths::PushButton2_Action() {
    OK = false;
    Close();
}
