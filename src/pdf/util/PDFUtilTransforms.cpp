/*
 * Builds the affine placement of page objects. Points given from the top are flipped into PDF's
 * bottom-up coordinates by subtracting y from the page height. Then a rotation about one pivot, a
 * scale about another, the remaining move to the position and an optional extra scale are listed
 * as steps and folded into one PDFMatrix. TransformMatrixValue does the work on raw pointers;
 * GetTransformMatrix and GetTransformCode wrap its result, and AppendTransformCode writes a pure
 * translation directly.
 */
#include "pdf/util/PDFUtil.h"

#include <cmath>
#include <cstring>

namespace PDFUtil {

// A rotation of exactly 0 adds nothing and returns nil; otherwise it adds a move to point (skipped
// at the origin) and the turn, and returns point as the pivot later steps are measured from.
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

// A factor pair of exactly (1, 1) adds nothing and returns nil; otherwise the scale follows a move
// to point, which is returned as the pivot.
PDFVectorRef AppendScalingCode(const PDFVectorRef& scale, const PDFVectorRef& point,
                               std::vector<PDFMatrix>& matrices) {
    const PDFVector& k = *scale;
    if (k.X == 1 && k.Y == 1) return nullptr;
    const PDFVector& p = *point;
    if (p.X != 0 || p.Y != 0) matrices.emplace_back(1, 0, 0, 1, p.X, p.Y);
    matrices.emplace_back(k.X, 0, 0, k.Y, 0, 0);
    return point;
}

namespace {

struct Point {
    fw::Double x, y;
};

// At most six steps: two translations and a turn, a translation and a scale,
// a last translation, the extra scale. Kept on the stack: placements are
// computed for every text and cell.
class MatrixList {
public:
    // No bounds check: callers must add at most six steps.
    template <typename... Args> void emplace_back(Args... args) { mItems[mCount++] = PDFMatrix(args...); }
    const PDFMatrix* begin() const { return mItems; }
    const PDFMatrix* end() const { return mItems + mCount; }

private:
    PDFMatrix mItems[6];
    size_t mCount = 0;
};

void Translate(MatrixList& list, Point p) {
    if (p.x != 0 || p.y != 0) list.emplace_back(1, 0, 0, 1, p.x, p.y);
}

} // namespace

// The placement without a vector object per step: the same list of matrices
// as AppendRotationCode and AppendScalingCode build.
PDFMatrix TransformMatrixValue(const PDFVector* position, fw::Double pageHeight, fw::Double rotation,
                               const PDFVector* pointOfRotation, const PDFVector* scale,
                               const PDFVector* pointOfScale, const PDFVector* extraScale) {
    // A rotation counts only with a pivot and a nonzero angle, and a scale only when it differs
    // from (1, 1) and has its own pivot, so a scale without pointOfScale is ignored.
    const bool rotate = pointOfRotation && rotation != 0;
    const bool scaling = scale && (scale->X != 1 || scale->Y != 1) && pointOfScale;
    // A nil position is the top-left corner, (0, pageHeight); position (100, 50) on an 800-point
    // page becomes (100, 750).
    const Point p = position ? Point{position->X, pageHeight - position->Y} : Point{0, pageHeight};
    Point r{0, 0}, c{0, 0};
    if (pointOfRotation) r = {pointOfRotation->X, pageHeight - pointOfRotation->Y};
    if (pointOfScale) c = {pointOfScale->X, pageHeight - pointOfScale->Y};

    MatrixList list;
    bool pivoted = false;
    Point pivot{0, 0};
    if (rotate) {
        Translate(list, r);
        const fw::Double sn = std::sin(rotation), cs = std::cos(rotation);
        list.emplace_back(cs, sn, -sn, cs, 0, 0);
        pivot = r;
        pivoted = true;
    }
    if (scaling) {
        // With a rotation, the origin already sits on the rotation pivot, so the move to the scale
        // pivot is the difference c - r.
        Translate(list, rotate ? Point{c.x - r.x, c.y - r.y} : c);
        list.emplace_back(scale->X, 0, 0, scale->Y, 0, 0);
        pivot = c;
        pivoted = true;
    }
    // Moves are relative to the last pivot, and the final move is dropped when the position equals
    // that pivot; with no pivot the position is always added, even at (0, 0). Example: pivot (10,
    // 780) and position (100, 750) add a move of (90, -30).
    if (!pivoted) {
        list.emplace_back(1, 0, 0, 1, p.x, p.y);
    } else if (p.x != pivot.x || p.y != pivot.y) {
        list.emplace_back(1, 0, 0, 1, p.x - pivot.x, p.y - pivot.y);
    }
    if (extraScale) list.emplace_back(extraScale->X, 0, 0, extraScale->Y, 0, 0);

    // Folds the steps in list order, each step's Multiplied taking the running product as its
    // argument.
    PDFMatrix m;
    for (const PDFMatrix& l : list)
        m = l.Multiplied(m);
    return m;
}

PDFMatrixRef GetTransformMatrix(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                                const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                                const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale) {
    // A nil reference becomes a null pointer, so its step is skipped.
    return fw::New<PDFMatrix>(TransformMatrixValue(position.get(), pageHeight, rotation,
                                                   pointOfRotation.get(), scale.get(), pointOfScale.get(),
                                                   extraScale.get()));
}

fw::String GetTransformCode(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                            const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                            const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale) {
    return TransformMatrixValue(position.get(), pageHeight, rotation, pointOfRotation.get(), scale.get(),
                                pointOfScale.get(), extraScale.get())
        .PDFCode(false);
}

void AppendTransformCode(std::string& out, fw::Double x, fw::Double y, fw::Double pageHeight,
                         fw::Double rotation, const PDFVector* pointOfRotation, const PDFVector* scale,
                         const PDFVector* pointOfScale) {
    const bool rotate = pointOfRotation && rotation != 0;
    const bool scaling = scale && (scale->X != 1 || scale->Y != 1) && pointOfScale;
    if (!rotate && !scaling) {
        // A plain translation, the common case of cells and texts, without
        // the matrices: the terms of its product with the identity, in the
        // same order (an infinite coordinate turns the other into NaN).
        const fw::Double px = x, py = pageHeight - y;
        const fw::Double e = (px * 1.0 + py * 0.0) + 0.0;
        const fw::Double f = (px * 0.0 + py * 1.0) + 0.0;
        // A zero translation is the identity and writes nothing; NaN is not equal to 0, so it is
        // still written. Example: x 72 and y 100 on a 792-point page give e 72 and f 692.
        if (e == 0 && f == 0) return;
        // Put together on the stack and appended once.
        char buf[2 * kFStrRoom + 16];
        std::memcpy(buf, "1 0 0 1 ", 8);
        char* p = WriteFStr(buf + 8, e, 3);
        *p++ = ' ';
        p = WriteFStr(p, f, 3);
        std::memcpy(p, " cm ", 4);
        // The trailing space of " cm " is kept as a separator, and no terminating zero is written.
        out.append(buf, static_cast<size_t>(p + 4 - buf));
        return;
    }
    const PDFVector position(x, y);
    TransformMatrixValue(&position, pageHeight, rotation, pointOfRotation, scale, pointOfScale, nullptr)
        .AppendPDFCode(out, false);
}

} // namespace PDFUtil
