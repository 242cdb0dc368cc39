/*
 * Stores a column value, replacing an existing same-named entry, so the first-set order is kept.
 */
#include "DatabaseRecord.h"

namespace fw {

void DatabaseRecord::Set(const String& name, DatabaseValue value) {
    for (auto& [n, v] : m_columns) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    m_columns.emplace_back(name, std::move(value));
}

} // namespace fw
