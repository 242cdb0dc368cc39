#pragma once
// One column of the current row of a RecordSet, copied out of it. A field
// asked for by a name that the record set does not have is nil: it tests
// false, and reading its value raises NilObjectException.
#include "DatabaseValue.h"

#include <optional>

namespace fw {

class DatabaseField {
public:
    DatabaseField() = default; // nil
    DatabaseField(String name, DatabaseValue value)
        : m_name(std::move(name)), m_value(std::move(value)), m_valid(true) {}

    explicit operator bool() const { return m_valid; }
    Boolean IsNil() const { return !m_valid; }

    const String& Name() const;
    const DatabaseValue& Value() const;
    Boolean IsNull() const { return Value().IsNull(); }

    // NULL reads as "", 0, 0.0 and False. Reals read as text the way SQLite
    // writes them ("2.0"); texts read as numbers by their leading number.
    String StringValue() const;
    Integer IntegerValue() const;
    Int64 Int64Value() const;
    Double DoubleValue() const;
    Boolean BooleanValue() const;
    // The date of an SQL date or date-time text; none for anything else.
    std::optional<Date> DateValue() const;

private:
    String m_name;
    DatabaseValue m_value;
    bool m_valid = false;
};

} // namespace fw
