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
    code = state->Push() + " ";
    code += PDFUtil::GetTransformCode(fw::New<PDFVector>(mCellLeft, 0.0), pageHeight, 0, nullptr, nullptr,
                                      nullptr, nullptr);
    code += "0 0 " + PDFUtil::FStr(mWidth, 3) + " " + PDFUtil::FStr(-mHeight, 3) + " re W n" + PDFUtil::kLF();
    for (fw::Integer i = 0; i < mContents.Count(); ++i) {
        code += mContents(i)->_GetPDFCode(xobjects, pageHeight, state);
        fw::Thread::YieldToNext();
    }
    code += state->Pop() + PDFUtil::kLF();
    return true;
}
