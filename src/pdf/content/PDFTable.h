#pragma once
// PDFTable: a grid of rows and cells drawn in one piece, with a horizontal
// border at the top of every row and under the last, and a vertical border at
// the left of every column and at the right edge. Widths, heights and the
// position are whole points. Every border is a PDFLine that the caller may
// restyle, replace or remove (nil); the table only places it, across the
// whole table, at each layout.
//
// The collecting pass lays the table out (row tops, cell boxes, border end
// points) and the code pass relies on that layout. The one width list is held
// by every row, so a width set here is seen by every row at once.
#include "pdf/content/PDFContentBase.h"

#include <vector>

class PDFLine;
class PDFTableCell;
class PDFTableRow;

class PDFTable : public PDFContentBase {
public:
    // Sets the column count first, so that every new row gets its cells.
    PDFTable(fw::Integer left, fw::Integer top, fw::Integer rows, fw::Integer columns);
    ~PDFTable() override;

    // Passes the code to every row (and so to every cell's contents); the
    // borders and the table's own stored code are left alone.
    void ColorSpace(fw::Integer code) override;
    // -1 without rows; otherwise the code all rows share, or -1.
    fw::Integer ColorSpace() const override;

    // OutOfBoundsException outside the list, for all four.
    fw::Integer ColumnWidth(fw::Integer column) const;
    void ColumnWidth(fw::Integer column, fw::Integer width);
    fw::Integer RowHeight(fw::Integer row) const;
    void RowHeight(fw::Integer row, fw::Integer height);

    fw::Integer RowCount() const;
    // New rows are 20 high with ColumnCount empty cells; the borders from the
    // old count to the new one become new default lines. Shrinking keeps the
    // border at the new count as the bottom line. Below 0 reads as 0.
    void RowCount(fw::Integer n);
    fw::Integer ColumnCount() const;
    // New columns are 100 wide; every row gains or drops cells. Below 0 reads
    // as 0.
    void ColumnCount(fw::Integer n);

    // The cell at that place; OutOfBoundsException outside the grid.
    fw::Ref<PDFTableCell> Cell(fw::Integer row, fw::Integer column) const;

    // Top-left corner in the coordinates of the page's visible area.
    fw::Integer Left = 0;
    fw::Integer Top = 0;
    // RowCount + 1 entries: entry i lies on the top edge of row i, the last
    // under the last row. Nil entries draw nothing.
    fw::Array<fw::Ref<PDFLine>> RowBorder;
    // ColumnCount + 1 entries: entry k at the left edge of column k, the last
    // at the right edge.
    fw::Array<fw::Ref<PDFLine>> ColumnBorder;

protected:
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;
    void Event_AdjustLeftEvent(fw::Double distance) override;
    void Event_AdjustTopEvent(fw::Double distance) override;
    void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                             const fw::Ref<PDFGraphicsState>& state) override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    // The exact sums of the heights and widths.
    fw::Double Event_GetObjectHeight() override;
    fw::Double Event_GetObjectWidth() override;
    fw::Double Event_GetObjectTop() override { return Top; }
    fw::Double Event_GetObjectLeft() override { return Left; }

    // Row `row`; OutOfBoundsException outside the list.
    PDFTableRow& Row(fw::Integer row) const;

    std::vector<fw::Ref<PDFTableRow>> mRows;
    fw::Array<fw::Integer> mColumnWidths;
};
