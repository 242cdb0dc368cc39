/*
 * Keeps a grid of rows, one column-width list and two border arrays in step: ColumnCount resizes
 * the widths, the column borders and every row's cells, and RowCount adds or drops rows and row
 * borders. Drawing takes two passes, in order. Event_AddObjects gives each row its top and places
 * every border from the current sizes. Event_AppendPDFCode then writes the rows and borders under
 * one translation to Left and Top. Extents and corners come from the sums of the widths and
 * heights.
 */
#include "pdf/content/PDFTable.h"

#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"
#include "pdf/content/PDFLine.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFTableRow.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

namespace {

// Both end points start nil; Event_AddObjects sets the real coordinates before a line is drawn.
fw::Ref<PDFLine> DefaultLine() {
    return fw::New<PDFLine>(fw::Ref<PDFVector>(), fw::Ref<PDFVector>());
}

} // namespace

PDFTable::PDFTable(fw::Integer left, fw::Integer top, fw::Integer rows, fw::Integer columns) {
    Left = left;
    Top = top;
    ColumnCount(columns);
    RowCount(rows);
}

PDFTable::~PDFTable() = default;

void PDFTable::ColorSpace(fw::Integer code) {
    for (size_t i = 0; i < mRows.size(); ++i) {
        mRows[i]->ColorSpace(code);
        fw::Thread::YieldToNext();
    }
}

// Stops at the first row whose code differs from row 0: codes 3, 3, 5 give -1, and codes 3, 3 give
// 3.
fw::Integer PDFTable::ColorSpace() const {
    if (mRows.empty()) return -1;
    const fw::Integer first = mRows[0]->ColorSpace();
    for (size_t i = 1; i < mRows.size(); ++i) {
        const fw::Integer code = mRows[i]->ColorSpace();
        fw::Thread::YieldToNext();
        if (code != first) return -1;
    }
    return first;
}

fw::Integer PDFTable::ColumnWidth(fw::Integer column) const {
    return mColumnWidths(column);
}
void PDFTable::ColumnWidth(fw::Integer column, fw::Integer width) {
    mColumnWidths(column) = width;
}
fw::Integer PDFTable::RowHeight(fw::Integer row) const {
    return Row(row).Height;
}
// Row tops and border positions follow this height only at the next Event_AddObjects.
void PDFTable::RowHeight(fw::Integer row, fw::Integer height) {
    Row(row).Height = height;
}

PDFTableRow& PDFTable::Row(fw::Integer row) const {
    if (row < 0 || static_cast<size_t>(row) >= mRows.size())
        throw fw::OutOfBoundsException("Index out of bounds");
    return *mRows[static_cast<size_t>(row)];
}

fw::Integer PDFTable::RowCount() const {
    return static_cast<fw::Integer>(mRows.size());
}

// Rows are popped from the end, so the first n rows keep their cells. RowBorder.Redim(n) leaves n
// + 1 entries, and index n is the bottom line. Growing from 2 to 4 rows replaces borders 2 to 4
// with new lines, including the old bottom line at index 2.
void PDFTable::RowCount(fw::Integer n) {
    if (n < 0) n = 0;
    const fw::Integer k = RowCount();
    while (RowCount() > n)
        mRows.pop_back();
    RowBorder.Redim(n);
    if (n > k) {
        const fw::Integer columns = ColumnCount();
        mRows.reserve(static_cast<size_t>(n));
        for (fw::Integer i = k; i < n; ++i) {
            auto row = fw::New<PDFTableRow>();
            row->ColumnWidths = mColumnWidths;
            row->UpdateColumnCount(columns);
            mRows.push_back(row);
            RowBorder(i) = DefaultLine();
        }
        RowBorder(n) = DefaultLine();
    }
}

fw::Integer PDFTable::ColumnCount() const {
    return mColumnWidths.Count();
}

// Redim(n - 1) leaves n widths, and Redim(n) leaves n + 1 borders. Growing from 2 to 3 columns
// sets width 2 to 100 and makes borders 2 and 3 new lines. The row loop also runs on shrinking, so
// cells past the new count are dropped along with their contents.
void PDFTable::ColumnCount(fw::Integer n) {
    if (n < 0) n = 0;
    const fw::Integer k = mColumnWidths.Count();
    mColumnWidths.Redim(n - 1);
    ColumnBorder.Redim(n);
    if (n > k) {
        for (fw::Integer i = k; i < n; ++i) {
            mColumnWidths(i) = 100;
            ColumnBorder(i) = DefaultLine();
        }
        ColumnBorder(n) = DefaultLine();
    }
    for (size_t i = 0; i < mRows.size(); ++i) {
        mRows[i]->ColumnWidths = mColumnWidths;
        mRows[i]->UpdateColumnCount(n);
    }
}

fw::Ref<PDFTableCell> PDFTable::Cell(fw::Integer row, fw::Integer column) const {
    return Row(row).Cell(column);
}

// Left holds whole points, so ToInteger turns the sum back into one and any fraction of the
// distance is not kept.
void PDFTable::Event_AdjustLeftEvent(fw::Double distance) {
    Left = fw::ToInteger(Left + distance);
}
void PDFTable::Event_AdjustTopEvent(fw::Double distance) {
    Top = fw::ToInteger(Top + distance);
}

fw::Double PDFTable::Event_GetObjectWidth() {
    fw::Double width = 0;
    for (fw::Integer i = 0; i < mColumnWidths.Count(); ++i) {
        width += mColumnWidths(i);
        fw::Thread::YieldToNext();
    }
    return width;
}

fw::Double PDFTable::Event_GetObjectHeight() {
    fw::Double height = 0;
    for (size_t i = 0; i < mRows.size(); ++i) {
        height += mRows[i]->Height;
        fw::Thread::YieldToNext();
    }
    return height;
}

fw::Ref<PDFVector> PDFTable::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(static_cast<fw::Double>(Left), static_cast<fw::Double>(Top));
}
fw::Ref<PDFVector> PDFTable::Event_GetPointTopRight() {
    return fw::New<PDFVector>(Left + GetWidth(), Top * 1.0);
}
fw::Ref<PDFVector> PDFTable::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(Left * 1.0, Top + GetHeight());
}
fw::Ref<PDFVector> PDFTable::Event_GetPointBottomRight() {
    const fw::Double w = GetWidth();
    return fw::New<PDFVector>(Left + w, Top + GetHeight());
}
fw::Ref<PDFVector> PDFTable::Event_GetPointCenter() {
    const fw::Double w = GetWidth();
    return fw::New<PDFVector>(Left + w / 2, Top + GetHeight() / 2);
}

// This is the only place that sets row tops, cell boxes (through each row) and border end points,
// so it must run before Event_AppendPDFCode. Heights 20 and 30 give row tops 0 and 20.
void PDFTable::Event_AddObjects(const PDFObjectList& objects,
                                const fw::Ref<PDFResourcesDictionary>& resources, fw::Boolean embedFonts) {
    fw::Int64 y = 0;
    for (size_t i = 0; i < mRows.size(); ++i) {
        mRows[i]->Top = fw::ToInteger(static_cast<fw::Double>(y));
        mRows[i]->_AddObjects(objects, resources, embedFonts);
        y += mRows[i]->Height;
    }

    const fw::Integer w = fw::ToInteger(GetWidth());
    y = 0;
    // Heights 20 and 30 put the row borders at y = 0, 20 and 50. The last entry has no row of its
    // own, so a height is added only while i is still a row index.
    for (fw::Integer i = 0; i < RowBorder.Count(); ++i) {
        if (fw::Ref<PDFLine> line = RowBorder(i)) {
            line->X1(0);
            line->X2(w);
            line->Y1(static_cast<fw::Double>(y));
            line->Y2(static_cast<fw::Double>(y));
            line->_AddObjects(objects, resources, embedFonts);
        }
        if (i < RowCount()) y += mRows[static_cast<size_t>(i)]->Height;
    }

    const fw::Integer h = fw::ToInteger(GetHeight());
    fw::Int64 x = 0;
    // Widths 100 and 80 put the column borders at x = 0, 100 and 180, the last one at the right
    // edge.
    for (fw::Integer k = 0; k < ColumnBorder.Count(); ++k) {
        if (fw::Ref<PDFLine> line = ColumnBorder(k)) {
            line->X1(static_cast<fw::Double>(x));
            line->X2(static_cast<fw::Double>(x));
            line->Y1(0);
            line->Y2(h);
            line->_AddObjects(objects, resources, embedFonts);
        }
        if (k < mColumnWidths.Count()) x += mColumnWidths(k);
    }
}

fw::String PDFTable::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                      const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

// Rows, cells and borders are given a page height of 0 and draw in table-relative coordinates
// under the one translation. Borders are written after the rows, so they are drawn over the cell
// contents.
void PDFTable::Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                   const fw::Ref<PDFGraphicsState>& state) {
    out += state->Push().str();
    out += ' ';
    AppendTransformCode(out, static_cast<fw::Double>(Left), static_cast<fw::Double>(Top), pageHeight);
    out += '\n';
    for (size_t i = 0; i < mRows.size(); ++i) {
        mRows[i]->_AppendPDFCode(out, xobjects, 0, state);
        fw::Thread::YieldToNext();
    }
    for (fw::Integer i = 0; i < RowBorder.Count(); ++i) {
        if (fw::Ref<PDFLine> line = RowBorder(i)) line->_AppendPDFCode(out, xobjects, 0, state);
        fw::Thread::YieldToNext();
    }
    for (fw::Integer k = 0; k < ColumnBorder.Count(); ++k) {
        if (fw::Ref<PDFLine> line = ColumnBorder(k)) line->_AppendPDFCode(out, xobjects, 0, state);
        fw::Thread::YieldToNext();
    }
    out += state->Pop().str();
    out += '\n';
}
