/*
 * Converts the value held by a DatabaseField to the type the caller asks for. Every accessor goes
 * through Value(), which throws NilObjectException for a nil field, and then switches on the
 * stored kind. NULL falls to an empty or zero result. Text and blob convert alike by their bytes,
 * so a blob can also read as a number or a string.
 */
#include "DatabaseField.h"

#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"

#include <sqlite3.h>

#include <limits>

namespace fw {

namespace {

// Returns v unchanged, or throws for a field built by the default constructor. Value() uses it, so
// every typed read fails the same way on a nil field.
const DatabaseValue& Checked(const DatabaseValue& v, bool valid) {
    if (!valid) throw NilObjectException("The database field does not exist.");
    return v;
}

} // namespace

const String& DatabaseField::Name() const {
    if (!m_valid) throw NilObjectException("The database field does not exist.");
    return m_name;
}

const DatabaseValue& DatabaseField::Value() const {
    return Checked(m_value, m_valid);
}

String DatabaseField::StringValue() const {
    const DatabaseValue& v = Value();
    switch (v.kind()) {
    case DatabaseValue::Null:
        return String();
    case DatabaseValue::IntegerKind:
        return String(std::to_string(v.IntegerPart()));
    case DatabaseValue::DoubleKind: {
        char buf[64];
        // The ! flag of SQLite's printf keeps a decimal point on whole numbers, so 2 reads as
        // "2.0". The 15 significant digits make 0.1 read as "0.1" rather than its longer binary
        // expansion.
        sqlite3_snprintf(sizeof buf, buf, "%!.15g", v.DoublePart());
        return String(buf);
    }
    case DatabaseValue::TextKind:
    case DatabaseValue::BlobKind:
        return String(v.Bytes());
    }
    // Reached only if the kind holds a value outside the enum.
    return String();
}

Int64 DatabaseField::Int64Value() const {
    const DatabaseValue& v = Value();
    switch (v.kind()) {
    case DatabaseValue::IntegerKind:
        return v.IntegerPart();
    case DatabaseValue::DoubleKind:
        // Reals go through ToInt64. Text and blob are parsed by ValInt64 from their bytes.
        return ToInt64(v.DoublePart());
    case DatabaseValue::TextKind:
    case DatabaseValue::BlobKind:
        return ValInt64(v.Bytes());
    default:
        return 0;
    }
}

Integer DatabaseField::IntegerValue() const {
    const DatabaseValue& v = Value();
    // Reals convert directly with ToInteger rather than through Int64Value. Every other kind takes
    // the 64-bit reading and keeps its low 32 bits: for example, 4294967297 (2^32+1) becomes 1,
    // and 2147483648 becomes -2147483648.
    if (v.kind() == DatabaseValue::DoubleKind) return ToInteger(v.DoublePart());
    // Wider integers keep their low 32 bits, as a 32-bit read of the column does.
    return static_cast<Integer>(static_cast<UInt32>(static_cast<UInt64>(Int64Value())));
}

Double DatabaseField::DoubleValue() const {
    const DatabaseValue& v = Value();
    switch (v.kind()) {
    case DatabaseValue::IntegerKind:
        return static_cast<Double>(v.IntegerPart());
    case DatabaseValue::DoubleKind:
        return v.DoublePart();
    case DatabaseValue::TextKind:
    case DatabaseValue::BlobKind:
        return Val(String(v.Bytes()));
    default:
        return 0;
    }
}

Boolean DatabaseField::BooleanValue() const {
    const DatabaseValue& v = Value();
    switch (v.kind()) {
    case DatabaseValue::IntegerKind:
        return v.IntegerPart() != 0;
    case DatabaseValue::DoubleKind:
        return v.DoublePart() != 0;
    case DatabaseValue::TextKind:
    case DatabaseValue::BlobKind:
        // The text "true" is checked first because Val would read it as 0. Any other text is true
        // only when Val finds a nonzero number in it.
        if (String(v.Bytes()) == "true") return true;
        return Val(String(v.Bytes())) != 0;
    default:
        return false;
    }
}

std::optional<Date> DatabaseField::DateValue() const {
    const DatabaseValue& v = Value();
    // Only text can hold a date, so integers and reals give none.
    if (v.kind() != DatabaseValue::TextKind) return std::nullopt;
    try {
        // SQLDateTime parses the text into d. Only UnsupportedFormatException becomes none; any
        // other exception propagates to the caller.
        Date d(1904, 1, 1);
        d.SQLDateTime(String(v.Bytes()));
        return d;
    } catch (const UnsupportedFormatException&) {
        return std::nullopt;
    }
}

} // namespace fw
