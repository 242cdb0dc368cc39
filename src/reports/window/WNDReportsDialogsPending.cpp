// Until the report dialogs and the upload sheet are part of the build: the
// commands that open them do nothing.
#include "WNDReports.h"

void WNDReports::LoadStoredVariables() {}
fw::String WNDReports::AskColumnWidths(const fw::Ref<FilterDetails>&) {
    return fw::String();
}
void WNDReports::ShowAppearance() {}
void WNDReports::ShowVariables() {}
void WNDReports::OpenReportEditor(const fw::Ref<FilterDetails>&, const fw::String&) {}
void WNDReports::ShowUploadSheet(const fw::FolderItem&) {}
