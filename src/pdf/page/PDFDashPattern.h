#pragma once
// PDFDashPattern: the dash of a stroked path; both lengths 0 is a solid line.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

class PDFDashPattern {
public:
    PDFDashPattern() = default;
    // The last argument is accepted and not used.
    PDFDashPattern(fw::Double onLength, fw::Double offLength, fw::Double offset, fw::Integer unused = 0);
    virtual ~PDFDashPattern() = default;

    fw::Double Offset = 0;
    fw::Double OnLength = 0;
    fw::Double OffLength = 0;

    // The operands of "d": "[ ] 0" for a solid line, else "[ on off ] offset".
    virtual fw::String _GetDashPatternString() const;
    // 0 when the lengths and offsets are exactly equal, else 1 (also for nil).
    virtual fw::Integer Operator_Compare(const fw::Ref<PDFDashPattern>& other) const;
};
