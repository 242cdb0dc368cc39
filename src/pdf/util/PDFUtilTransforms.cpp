#include "pdf/util/PDFUtil.h"

#include <cmath>

namespace PDFUtil {

PDFVectorRef AppendRotationCode(fw::Double rotation, const PDFVectorRef& point,
                                std::vector<PDFMatrix>& matrices) {
    if (rotation == 0) return nullptr;
    const fw::Double s = std::sin(rotation);
    const fw::Double c = std::cos(rotation);
    const PDFVector& p = *point;
    if (p.X != 0 || p.Y != 0) matrices.emplace_back(1, 0, 0, 1, p.X, p.Y);
    matrices.emplace_back(c, s, -s, c, 0, 0);
    return point;
}

PDFVectorRef AppendScalingCode(const PDFVectorRef& scale, const PDFVectorRef& point,
                               std::vector<PDFMatrix>& matrices) {
    const PDFVector& k = *scale;
    if (k.X == 1 && k.Y == 1) return nullptr;
    const PDFVector& p = *point;
    if (p.X != 0 || p.Y != 0) matrices.emplace_back(1, 0, 0, 1, p.X, p.Y);
    matrices.emplace_back(k.X, 0, 0, k.Y, 0, 0);
    return point;
}

PDFMatrixRef GetTransformMatrix(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                                const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                                const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale) {
    const bool rotate = pointOfRotation && rotation != 0;
    const bool scaling = scale && (scale->X != 1 || scale->Y != 1) && pointOfScale;
    const PDFVectorRef p =
        position ? PDFVector::Make(position->X, pageHeight - position->Y) : PDFVector::Make(0, pageHeight);
    PDFVectorRef r, c;
    if (pointOfRotation) r = PDFVector::Make(pointOfRotation->X, pageHeight - pointOfRotation->Y);
    if (pointOfScale) c = PDFVector::Make(pointOfScale->X, pageHeight - pointOfScale->Y);

    std::vector<PDFMatrix> list;
    PDFVectorRef pivot;
    if (!rotate && !scaling) {
        list.emplace_back(1, 0, 0, 1, p->X, p->Y);
    } else if (rotate && !scaling) {
        pivot = AppendRotationCode(rotation, r, list);
    } else if (!rotate && scaling) {
        pivot = AppendScalingCode(scale, c, list);
    } else {
        AppendRotationCode(rotation, r, list);
        AppendScalingCode(scale, c->Operator_Subtract(r), list);
        pivot = c;
    }
    if (pivot && !p->Equals(pivot)) list.emplace_back(1, 0, 0, 1, p->X - pivot->X, p->Y - pivot->Y);
    if (extraScale) list.emplace_back(extraScale->X, 0, 0, extraScale->Y, 0, 0);

    PDFMatrix m;
    for (const PDFMatrix& l : list)
        m = l.Multiplied(m);
    return fw::New<PDFMatrix>(m);
}

fw::String GetTransformCode(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                            const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                            const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale) {
    return GetTransformMatrix(position, pageHeight, rotation, pointOfRotation, scale, pointOfScale,
                              extraScale)
        ->PDFCode(false);
}

} // namespace PDFUtil
