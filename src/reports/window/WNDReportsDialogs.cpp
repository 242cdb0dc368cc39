// The report dialogs and the upload sheet, opened from the window.
#include "WNDReports.h"

#include "filters/FilterDetails.h"
#include "publishing/WNDFTPUpload.h"
#include "reports/dialogs/VariableSaving.h"
#include "reports/dialogs/WNDColumnWidths.h"
#include "reports/dialogs/WNDVariables.h"

void WNDReports::LoadStoredVariables() {
    VariableSaving::Load(Variables);
}

fw::String WNDReports::AskColumnWidths(const fw::Ref<FilterDetails>& section) {
    WNDColumnWidths* dialog = WNDColumnWidths::Instance();
    dialog->ShowMe(*section, this);
    const fw::String widths = dialog->NewColumnWidths;
    dialog->Close();
    return widths;
}

void WNDReports::ShowVariables() {
    WNDVariables::Instance()->ShowWithin(this);
}

void WNDReports::ShowUploadSheet(const fw::FolderItem& file) {
    WNDFTPUpload::Instance()->ShowMe(file, this);
}

// The text editor of descriptions, header and footer and the appearance
// dialog are not part of the build yet: their commands do nothing.
void WNDReports::OpenReportEditor(const fw::Ref<FilterDetails>&, const fw::String&) {}
void WNDReports::ShowAppearance() {}
