#include "pdf/content/PDFContentBase.h"

#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFContentBase::PDFContentBase() {
    mColorSpace = 0;
    mScale = fw::New<PDFVector>(1.0, 1.0);
    mPointOfScale = nullptr;
    mRotation = 0;
    mPointOfRotation = nullptr;
}

PDFContentBase::PDFContentBase(NoDefaults) {}

PDFContentBase::~PDFContentBase() = default;

fw::String PDFContentBase::TransformCode(const fw::Ref<PDFVector>& position, fw::Double pageHeight) {
    fw::Ref<PDFVector> pivotOfRotation = mPointOfRotation ? mPointOfRotation : GetCenterPoint();
    fw::Ref<PDFVector> pivotOfScale = mPointOfScale ? mPointOfScale : GetCenterPoint();
    return PDFUtil::GetTransformCode(position, pageHeight, mRotation, pivotOfRotation, mScale, pivotOfScale,
                                     nullptr);
}
