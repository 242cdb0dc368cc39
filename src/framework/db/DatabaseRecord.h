#pragma once
// A row to insert: column names with typed values, in the order they were set.
// Setting a column again replaces its value in place.
#include "DatabaseValue.h"

#include <utility>
#include <vector>

namespace fw {

class DatabaseRecord {
public:
    void Column(const String& name, const String& value) { Set(name, DatabaseValue(value)); }
    void IntegerColumn(const String& name, Integer value) { Set(name, DatabaseValue(value)); }
    void Int64Column(const String& name, Int64 value) { Set(name, DatabaseValue(value)); }
    void DoubleColumn(const String& name, Double value) { Set(name, DatabaseValue(value)); }
    void BooleanColumn(const String& name, Boolean value) { Set(name, DatabaseValue(value)); }
    void DateColumn(const String& name, const Date& value) { Set(name, DatabaseValue(value)); }
    void BlobColumn(const String& name, std::string bytes) {
        Set(name, DatabaseValue::Blob(std::move(bytes)));
    }
    void NullColumn(const String& name) { Set(name, DatabaseValue()); }

    Integer FieldCount() const { return static_cast<Integer>(m_columns.size()); }
    const std::vector<std::pair<String, DatabaseValue>>& Columns() const { return m_columns; }

private:
    void Set(const String& name, DatabaseValue value);
    std::vector<std::pair<String, DatabaseValue>> m_columns;
};

} // namespace fw
