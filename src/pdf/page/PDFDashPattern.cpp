/*
 * Holds a stroke's dash lengths and offset, formats them as the operands of the dash operator, and
 * compares two patterns field by field.
 */
#include "pdf/page/PDFDashPattern.h"

#include "pdf/util/PDFUtil.h"

PDFDashPattern::PDFDashPattern(fw::Double onLength, fw::Double offLength, fw::Double offset, fw::Integer)
    : Offset(offset), OnLength(onLength), OffLength(offLength) {}

fw::String PDFDashPattern::_GetDashPatternString() const {
    // Both lengths zero means a solid line, written with an empty array and offset 0 whatever
    // Offset holds.
    if (OnLength == 0 && OffLength == 0) return "[ ] 0";
    return "[ " + PDFUtil::FStr(OnLength, 3) + " " + PDFUtil::FStr(OffLength, 3) + " ] " +
           PDFUtil::FStr(Offset, 3);
}

fw::Integer PDFDashPattern::Operator_Compare(const fw::Ref<PDFDashPattern>& other) const {
    if (!other) return 1;
    return (OffLength == other->OffLength && Offset == other->Offset && OnLength == other->OnLength) ? 0 : 1;
}
