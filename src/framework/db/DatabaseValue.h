#pragma once
// One SQL value: NULL, integer, real, text or blob. Used for bound parameters
// and for the columns of a DatabaseRecord.
#include "framework/core/Date.h"
#include "framework/core/String.h"

#include <cstddef>
#include <string>

namespace fw {

class DatabaseValue {
public:
    enum Kind : unsigned char { Null = 0, IntegerKind, DoubleKind, TextKind, BlobKind };

    DatabaseValue() = default;
    DatabaseValue(std::nullptr_t) {}
    DatabaseValue(Integer v) : m_kind(IntegerKind), m_int(v) {}
    DatabaseValue(Int64 v) : m_kind(IntegerKind), m_int(v) {}
    DatabaseValue(UInt64 v) : m_kind(IntegerKind), m_int(static_cast<Int64>(v)) {}
    DatabaseValue(Boolean v) : m_kind(IntegerKind), m_int(v ? 1 : 0) {}
    DatabaseValue(Double v) : m_kind(DoubleKind), m_double(v) {}
    DatabaseValue(const String& v) : m_kind(TextKind), m_text(v.str()) {}
    DatabaseValue(const char* v) : m_kind(TextKind), m_text(v ? v : "") {}
    DatabaseValue(std::string v) : m_kind(TextKind), m_text(std::move(v)) {}
    // Dates are stored as their SQL date-time text.
    DatabaseValue(const Date& v) : m_kind(TextKind), m_text(v.SQLDateTime().str()) {}

    static DatabaseValue Blob(std::string bytes) {
        DatabaseValue v(std::move(bytes));
        v.m_kind = BlobKind;
        return v;
    }

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Null; }
    Int64 IntegerPart() const { return m_int; }
    Double DoublePart() const { return m_double; }
    const std::string& Bytes() const { return m_text; }

private:
    Kind m_kind = Null;
    Int64 m_int = 0;
    Double m_double = 0;
    std::string m_text;
};

} // namespace fw
