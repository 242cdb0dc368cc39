/*
 * Each label is fetched from the text catalog under its reports-window key, with the English text
 * passed as the default.
 */
#include "ReportLabels.h"

#include "support/TextCatalog.h"

namespace ReportLabels {

fw::String kDate() {
    return TextCatalog::GetLocalizedString("WNDReports.kDate", "Date:");
}
fw::String kWebsite() {
    return TextCatalog::GetLocalizedString("WNDReports.kWebsite", "Website:");
}
fw::String kRecipient() {
    return TextCatalog::GetLocalizedString("WNDReports.kRecipient", "Recipient:");
}
fw::String kCompanyDetails() {
    return TextCatalog::GetLocalizedString("WNDReports.kCompanyDetails", "Company Details:");
}

} // namespace ReportLabels
