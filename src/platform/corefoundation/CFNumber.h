#pragma once
// A Core Foundation number, made from a double and a number-type code and
// read back as a double. Codes 1-3, 5-10, 13, 14 keep their kind; 4, 11, 12
// and unknown codes make a 64-bit float.
#include "CFObject.h"
#include "CFPropertyList.h"

class CFNumber : public CFObject, public CFPropertyList {
public:
    CFNumber(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    CFNumber(double value, fw::Integer type);
    // A 64-bit float number.
    explicit CFNumber(double value) : CFNumber(value, 6) {}

    fw::Integer Type() const;
    bool IsFloatType() const;
    // -1, 0 or 1; a nil other raises NilObjectException.
    fw::Integer Compare(const CFNumber* other) const;
    fw::Integer ByteSize() const;
    double Value() const;
    // Replaces the number by a 64-bit float one.
    void Value(double value);
    double GetValue() const { return Value(); }
    fw::Integer GetType() const { return Type(); }
    void SetValue(double value, fw::Integer type);
    bool GreaterThan(const CFNumber* other) const { return Compare(other) == 1; }
    bool LessThan(const CFNumber* other) const { return Compare(other) == -1; }
    operator double() const { return Value(); }
    CFNumber& operator=(double value);

private:
    void CreateNumberOfType(double value, fw::Integer type);
};
