/*
 * Holds one row's cells and lays them out from the shared width list. Event_AddObjects gives each
 * cell its left offset, its width and the row height. Event_AppendPDFCode writes the cells under a
 * translation to the row's Top, which the table sets first. Both ColorSpace methods pass straight
 * through to the cells.
 */
#include "pdf/content/PDFTableRow.h"

#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFTableRow::PDFTableRow() : PDFContentBase(NoDefaults{}) {
    Height = 20;
}

void PDFTableRow::ColorSpace(fw::Integer code) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        mCells[i]->ColorSpace(code);
        fw::Thread::YieldToNext();
    }
}

// Codes 4, 4, 4 give 4; codes 4, 4, 1 give -1, and the check stops at the first difference.
fw::Integer PDFTableRow::ColorSpace() const {
    if (mCells.empty()) return -1;
    const fw::Integer first = mCells[0]->ColorSpace();
    for (size_t i = 1; i < mCells.size(); ++i) {
        const fw::Integer code = mCells[i]->ColorSpace();
        fw::Thread::YieldToNext();
        if (code != first) return -1;
    }
    return first;
}

fw::Ref<PDFTableCell> PDFTableRow::Cell(fw::Integer column) const {
    if (column < 0 || static_cast<size_t>(column) >= mCells.size())
        throw fw::OutOfBoundsException("Index out of bounds");
    return mCells[static_cast<size_t>(column)];
}

void PDFTableRow::UpdateColumnCount(fw::Integer n) {
    if (n < 0) n = 0;
    const auto count = static_cast<size_t>(n);
    while (mCells.size() > count)
        mCells.pop_back();
    mCells.reserve(count);
    while (mCells.size() < count) {
        mCells.push_back(fw::New<PDFTableCell>());
        fw::Thread::YieldToNext();
    }
}

// Each cell's left edge is the sum of the widths before it: widths 100, 80 and 60 give lefts 0,
// 100 and 180. Widths are read by cell index, so the list needs at least one entry per cell, which
// the table keeps by resizing both together.
void PDFTableRow::Event_AddObjects(const PDFObjectList& objects,
                                   const fw::Ref<PDFResourcesDictionary>& resources, fw::Boolean embedFonts) {
    // Summed wide so that absurd widths saturate instead of wrapping.
    fw::Int64 x = 0;
    for (size_t i = 0; i < mCells.size(); ++i) {
        const fw::Integer width = ColumnWidths(static_cast<fw::Integer>(i));
        mCells[i]->_SetDimensions(fw::ToInteger(static_cast<fw::Double>(x)), width, Height);
        mCells[i]->_AddObjects(objects, resources, embedFonts);
        x += width;
    }
}

fw::String PDFTableRow::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                         const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

// A row whose cells are all empty writes nothing, not even the save and restore pair. The page
// height passed in goes to the translation, while the cells get 0 so they draw relative to the
// row's top edge.
void PDFTableRow::Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                      const fw::Ref<PDFGraphicsState>& state) {
    bool anyContent = false;
    for (size_t i = 0; i < mCells.size() && !anyContent; ++i)
        anyContent = mCells[i]->Count() > 0;
    if (!anyContent) return;

    out += state->Push().str();
    out += ' ';
    PDFUtil::AppendTransformCode(out, 0.0, static_cast<fw::Double>(Top), pageHeight, 0, nullptr, nullptr,
                                 nullptr);
    out += '\n';
    for (size_t i = 0; i < mCells.size(); ++i)
        mCells[i]->_AppendPDFCode(out, xobjects, 0, state);
    out += state->Pop().str();
    out += '\n';
}
