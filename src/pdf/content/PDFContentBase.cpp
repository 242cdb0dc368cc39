/*
 * Holds the transform state shared by page content and builds its placement code. The scale vector
 * is made only when first asked for. The rotation and scale pivots fall back to the object's
 * centre, which a subclass supplies through Event_GetPointCenter. TransformCode and
 * AppendTransformCode pass the rotation, scale and pivots to PDFUtil.
 */
#include "pdf/content/PDFContentBase.h"

#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFContentBase::PDFContentBase() {
    mColorSpace = 0;
    mUnitScale = true;
    mPointOfScale = nullptr;
    mRotation = 0;
    mPointOfRotation = nullptr;
}

PDFContentBase::PDFContentBase(NoDefaults) {}

PDFContentBase::~PDFContentBase() = default;

fw::Ref<PDFVector> PDFContentBase::Scale() const {
    if (mUnitScale) {
        // Runs only once: mUnitScale is cleared here, so later calls return this same vector.
        mScale = fw::New<PDFVector>(1.0, 1.0);
        mUnitScale = false;
    }
    return mScale;
}

fw::String PDFContentBase::TransformCode(const fw::Ref<PDFVector>& position, fw::Double pageHeight) {
    // mScale is passed as stored; before any call to Scale() it is nil, which the transform reads
    // as no scaling.
    return PDFUtil::GetTransformCode(position, pageHeight, mRotation, RotationPivot(), mScale, ScalePivot(),
                                     nullptr);
}

void PDFContentBase::AppendTransformCode(std::string& out, fw::Double x, fw::Double y,
                                         fw::Double pageHeight) {
    const fw::Ref<PDFVector> pivotOfRotation = RotationPivot();
    const fw::Ref<PDFVector> pivotOfScale = ScalePivot();
    PDFUtil::AppendTransformCode(out, x, y, pageHeight, mRotation, pivotOfRotation.get(), mScale.get(),
                                 pivotOfScale.get());
}

fw::Boolean PDFContentBase::IsScaled() const {
    // A nil scale and (1, 1) both count as unscaled, so ScalePivot skips computing the centre for
    // them.
    return mScale && !(mScale->X == 1 && mScale->Y == 1);
}

fw::Ref<PDFVector> PDFContentBase::RotationPivot() {
    if (mRotation == 0) return nullptr;
    return mPointOfRotation ? mPointOfRotation : GetCenterPoint();
}

fw::Ref<PDFVector> PDFContentBase::ScalePivot() {
    if (!IsScaled()) return nullptr;
    return mPointOfScale ? mPointOfScale : GetCenterPoint();
}
