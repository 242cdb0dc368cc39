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
    for (fw::Integer i = 0; i < mCells.Count(); ++i) {
        mCells(i)->ColorSpace(code);
        fw::Thread::YieldToNext();
    }
}

fw::Integer PDFTableRow::ColorSpace() const {
    if (mCells.Count() == 0) return -1;
    const fw::Integer first = mCells(0)->ColorSpace();
    for (fw::Integer i = 1; i < mCells.Count(); ++i) {
        const fw::Integer code = mCells(i)->ColorSpace();
        fw::Thread::YieldToNext();
        if (code != first) return -1;
    }
    return first;
}

fw::Ref<PDFTableCell> PDFTableRow::Cell(fw::Integer column) const {
    return mCells(column);
}

void PDFTableRow::UpdateColumnCount(fw::Integer n) {
    if (n < 0) n = 0;
    while (mCells.Count() > n)
        mCells.Pop();
    while (mCells.Count() < n) {
        mCells.Append(fw::New<PDFTableCell>());
        fw::Thread::YieldToNext();
    }
}

void PDFTableRow::Event_AddObjects(const PDFObjectList& objects,
                                   const fw::Ref<PDFResourcesDictionary>& resources, fw::Boolean embedFonts) {
    // Summed wide so that absurd widths saturate instead of wrapping.
    fw::Int64 x = 0;
    for (fw::Integer i = 0; i < mCells.Count(); ++i) {
        const fw::Integer width = ColumnWidths(i);
        mCells(i)->_SetDimensions(fw::ToInteger(static_cast<fw::Double>(x)), width, Height);
        mCells(i)->_AddObjects(objects, resources, embedFonts);
        x += width;
    }
}

fw::String PDFTableRow::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                         const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

void PDFTableRow::Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                      const fw::Ref<PDFGraphicsState>& state) {
    bool anyContent = false;
    for (fw::Integer i = 0; i < mCells.Count() && !anyContent; ++i)
        anyContent = mCells(i)->Count() > 0;
    if (!anyContent) return;

    out += state->Push().str();
    out += ' ';
    PDFUtil::AppendTransformCode(out, 0.0, static_cast<fw::Double>(Top), pageHeight, 0, nullptr, nullptr,
                                 nullptr);
    out += '\n';
    for (fw::Integer i = 0; i < mCells.Count(); ++i)
        mCells(i)->_AppendPDFCode(out, xobjects, 0, state);
    out += state->Pop().str();
    out += '\n';
}
