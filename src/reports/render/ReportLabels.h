#pragma once
// The labels of the report's cover page (localisable texts of the reports
// window).
#include "framework/core/String.h"

namespace ReportLabels {

fw::String kDate();           // "Date:"
fw::String kWebsite();        // "Website:"
fw::String kRecipient();      // "Recipient:"
fw::String kCompanyDetails(); // "Company Details:" (the cover prints the line without it)

} // namespace ReportLabels
