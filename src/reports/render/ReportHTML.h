#pragma once
// The HTML form of report sections: a fragment of headings, descriptions,
// tables and check-date lines using the classes group, row1, row2,
// table_description and date_checked. Every inserted text is escaped (&, <,
// > and ").
#include "framework/core/String.h"

#include <vector>

namespace fw {
class RecordSet;
}

namespace ReportHTML {

fw::String Escape(const fw::String& text);

// Heading, the description when not empty, the table, the check-date line.
fw::String Section(const fw::String& title, const fw::String& description, const fw::String& table,
                   const fw::String& dateText);

// The table of a section's records: a header row of captions, a group row
// whenever the group value changes (as the PDF tables start one) and data
// rows counted over the whole table for their row1/row2 class.
fw::String Table(fw::RecordSet& rs, const fw::String& groupBy, const std::vector<fw::String>& columns);

} // namespace ReportHTML
