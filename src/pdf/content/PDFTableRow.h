#pragma once
// PDFTableRow: one row of a table. It holds its cells, shares the table's one
// list of column widths, gives every cell its box when the table is laid out,
// and writes its cells under one translation to its top edge. Rows are made,
// sized and placed by their table only; they are not moved by adjustment and
// report neither extents nor corners.
#include "pdf/content/PDFContentBase.h"

#include <vector>

class PDFTableCell;

class PDFTableRow : public PDFContentBase {
public:
    // Height 20; rotation, scale and pivots stay unset.
    PDFTableRow();

    // Passes the code to every cell, from the left.
    void ColorSpace(fw::Integer code) override;
    // The code all cells share; -1 without cells or when they differ.
    fw::Integer ColorSpace() const override;

    // OutOfBoundsException outside the cells.
    fw::Ref<PDFTableCell> Cell(fw::Integer column) const;
    // Keeps the first n cells with their contents, drops the rest, and adds
    // new empty cells up to n (a count below 0 reads as 0).
    void UpdateColumnCount(fw::Integer n);

    // Distance of the top edge below the table's top edge; set by the table.
    fw::Integer Top = 0;
    fw::Integer Height = 20;
    // The table's width list (the very same list object).
    fw::Array<fw::Integer> ColumnWidths;

protected:
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;
    void Event_AdjustLeftEvent(fw::Double distance) override {}
    void Event_AdjustTopEvent(fw::Double distance) override {}
    void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                             const fw::Ref<PDFGraphicsState>& state) override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;

    // Held directly: a report's tables make thousands of rows.
    std::vector<fw::Ref<PDFTableCell>> mCells;
};
