/*
 * Writes a table cell's contents inside a saved graphics state, shifted right by the cell's left
 * offset and clipped to its width-by-height box. That box comes from _SetDimensions during the
 * row's layout. The string version only wraps the appending one.
 */
#include "pdf/content/PDFTableCell.h"

#include "framework/threads/Thread.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <cstring>

PDFTableCell::PDFTableCell() = default;

void PDFTableCell::_SetDimensions(fw::Integer left, fw::Integer width, fw::Integer height) {
    mCellLeft = left;
    mWidth = width;
    mHeight = height;
}

fw::Boolean PDFTableCell::SubOverrideGetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                                const fw::Ref<PDFGraphicsState>& state, fw::String& code) {
    std::string out;
    SubOverrideAppendPDFCode(out, xobjects, pageHeight, state);
    code = fw::String(std::move(out));
    return true;
}

fw::Boolean PDFTableCell::SubOverrideAppendPDFCode(std::string& out, const PDFXObjectList& xobjects,
                                                   fw::Double pageHeight,
                                                   const fw::Ref<PDFGraphicsState>& state) {
    if (Count() == 0) return true;
    // Written into the row's buffer: a report's tables hold thousands of cells.
    out += state->Push().str();
    out += ' ';
    PDFUtil::AppendTransformCode(out, mCellLeft, 0.0, pageHeight, 0, nullptr, nullptr, nullptr);
    // The clip is put together on the stack and appended once.
    char buf[2 * PDFUtil::kFStrRoom + 16];
    std::memcpy(buf, "0 0 ", 4);
    char* p = PDFUtil::WriteFStr(buf + 4, mWidth, 3);
    *p++ = ' ';
    p = PDFUtil::WriteFStr(p, -mHeight, 3);
    std::memcpy(p, " re W n\n", 8);
    out.append(buf, static_cast<size_t>(p + 8 - buf));
    for (fw::Integer i = 0; i < Count(); ++i) {
        Content(i)->_AppendPDFCode(out, xobjects, pageHeight, state);
        fw::Thread::YieldToNext();
    }
    out += state->Pop().str();
    out += '\n';
    return true;
}
