/*
 * Wraps an immutable Core Foundation number built from a double and a number-type code.
 * CreateNumberOfType is the single builder: it releases any held number, writes the value into a
 * byte block sized for the code and adopts the new number, and the constructor, Value(double),
 * SetValue and operator= all go through it. Reading goes the other way, always asking Core
 * Foundation for type 6 into an 8-byte block and returning that as a double. Type, IsFloatType,
 * ByteSize and Compare forward to Core Foundation after checking that a reference is held.
 */
#include "CFNumber.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

CFNumber::CFNumber(double value, fw::Integer type) {
    CreateNumberOfType(value, type);
    AssertValidObject("Constructor", "CFNumber");
}

void CFNumber::CreateNumberOfType(double value, fw::Integer type) {
    if (pCFObjectRef != 0) Destructor();
    // The block starts at 8 bytes, which the 6, 13 and default cases keep; the other cases shrink
    // it to their width.
    fw::MemoryBlock block(8);
    switch (type) {
    case 1:
    case 7:
        block.Size(1);
        // Only the low byte survives, e.g. a value of 300 stores 44.
        block.Byte(0, fw::ToInteger(value) & 0xFF);
        break;
    case 2:
    case 8:
        block.Size(2);
        // The value is cut to 16 bits through int16_t before it is stored.
        block.Short(0, static_cast<std::int16_t>(fw::ToInteger(value)));
        break;
    case 3:
    case 9:
    case 10:
    case 14:
        block.Size(4);
        block.Long(0, fw::ToInteger(value));
        break;
    case 5:
        block.Size(4);
        block.SingleValue(0, static_cast<float>(value));
        break;
    case 6:
    case 13:
        block.DoubleValue(0, value);
        break;
    default:
        block.DoubleValue(0, value);
        // An unlisted code is stored as an 8-byte double and the number is created as type 6, so
        // Type reports 6, e.g. code 4 becomes 6.
        type = 6;
        break;
    }
    Adopt(static_cast<fw::Integer>(macos::CFNumberCreate(0, type, block.data())), "CFNumber");
}

fw::Integer CFNumber::Type() const {
    AssertValidObject("Type", "CFNumber");
    return macos::CFNumberGetType(static_cast<macos::CFNumberRef>(pCFObjectRef));
}

bool CFNumber::IsFloatType() const {
    AssertValidObject("IsFloat", "CFNumber");
    return macos::CFNumberIsFloatType(static_cast<macos::CFNumberRef>(pCFObjectRef));
}

fw::Integer CFNumber::Compare(const CFNumber* other) const {
    AssertValidObject("Compare", "CFNumber");
    if (!other) throw fw::NilObjectException("Nil object");
    // No comparison context is passed; the result is the Core Foundation ordering of the two
    // numbers, -1, 0 or 1.
    return macos::CFNumberCompare(static_cast<macos::CFNumberRef>(pCFObjectRef),
                                  static_cast<macos::CFNumberRef>(other->GetReference()), nullptr);
}

fw::Integer CFNumber::ByteSize() const {
    AssertValidObject("ByteSize", "CFNumber");
    return macos::CFNumberGetByteSize(static_cast<macos::CFNumberRef>(pCFObjectRef));
}

double CFNumber::Value() const {
    AssertValidObject("Value", "CFNumber");
    fw::MemoryBlock block(8);
    // Core Foundation converts whatever type is held into type 6 written into the 8-byte block, so
    // an integer number comes back as its double value.
    macos::CFNumberGetValue(static_cast<macos::CFNumberRef>(pCFObjectRef), 6, block.data());
    return block.DoubleValue(0);
}

void CFNumber::Value(double value) {
    CreateNumberOfType(value, 6);
    AssertValidObject("Value", "CFNumber");
}

void CFNumber::SetValue(double value, fw::Integer type) {
    CreateNumberOfType(value, type);
    AssertValidObject("SetValue", "CFNumber");
}

CFNumber& CFNumber::operator=(double value) {
    CreateNumberOfType(value, 6);
    AssertValidObject("Operator_Convert", "CFNumber");
    return *this;
}
