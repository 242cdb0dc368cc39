/*
 * Lets a ListColumn edit its width and limit expressions and read their pixel values. Each change
 * tells the owning list that column geometry changed. A column whose list is gone keeps its
 * expressions, and its percentages then resolve against a width of 0.
 */
#include "framework/gui/ListColumn.h"

#include "framework/gui/ListColumnWidths.h"
#include "framework/gui/Listbox.h"

#include <algorithm>
#include <string>

namespace fw {

void ListColumn::Changed() {
    if (m_list) m_list->ColumnGeometryChanged();
}

// The list resolves all columns at once and writes m_actual; this call only makes that result
// current. Without a list, the last resolved value is returned.
Integer ListColumn::WidthActual() const {
    if (m_list) m_list->EnsureColumnWidths();
    return m_actual;
}

// Negative pixels become 0, so -5 stores the expression "0"; the column is then a fixed pixel
// column.
void ListColumn::WidthActual(Integer pixels) {
    m_widthExpression = String(std::to_string(std::max(0, pixels)));
    Changed();
}

void ListColumn::WidthExpression(const String& expression) {
    m_widthExpression = expression;
    Changed();
}

void ListColumn::MinWidth(const String& expression) {
    m_minWidth = expression;
    Changed();
}

Integer ListColumn::MinWidthActual() const {
    return ResolveListWidthLimit(m_minWidth, m_list ? m_list->InnerWidth() : 0, 0);
}

void ListColumn::MinWidthActual(Integer pixels) {
    MinWidth(String(std::to_string(std::max(0, pixels))));
}

void ListColumn::MaxWidth(const String& expression) {
    m_maxWidth = expression;
    Changed();
}

// An empty limit yields -1, which the resolver treats as no maximum; the minimum's empty value is
// 0.
Integer ListColumn::MaxWidthActual() const {
    return ResolveListWidthLimit(m_maxWidth, m_list ? m_list->InnerWidth() : 0, -1);
}

void ListColumn::MaxWidthActual(Integer pixels) {
    MaxWidth(String(std::to_string(std::max(0, pixels))));
}

} // namespace fw
