#include "pdf/content/PDFTableCell.h"

#include "framework/threads/Thread.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFTableCell::PDFTableCell() = default;

void PDFTableCell::_SetDimensions(fw::Integer left, fw::Integer width, fw::Integer height) {
    mCellLeft = left;
    mWidth = width;
    mHeight = height;
}

fw::Boolean PDFTableCell::SubOverrideGetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                                const fw::Ref<PDFGraphicsState>& state, fw::String& code) {
    if (Count() == 0) {
        code = fw::String();
        return true;
    }
    // One buffer per cell: a report's tables hold thousands of cells.
    std::string out = state->Push().str();
    out += ' ';
    out += PDFUtil::GetTransformCode(fw::New<PDFVector>(mCellLeft, 0.0), pageHeight, 0, nullptr, nullptr,
                                     nullptr, nullptr)
               .str();
    out += "0 0 ";
    PDFUtil::AppendFStr(out, mWidth, 3);
    out += ' ';
    PDFUtil::AppendFStr(out, -mHeight, 3);
    out += " re W n\n";
    for (fw::Integer i = 0; i < mContents.Count(); ++i) {
        out += mContents(i)->_GetPDFCode(xobjects, pageHeight, state).str();
        fw::Thread::YieldToNext();
    }
    out += state->Pop().str();
    out += '\n';
    code = fw::String(std::move(out));
    return true;
}
