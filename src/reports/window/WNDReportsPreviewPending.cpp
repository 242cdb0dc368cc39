// Until the viewer is part of the build: no preview is shown, and printing
// finds no document.
#include "WNDReports.h"

#include "support/Localization.h"
#include "support/MGlobals.h"

#include "framework/gui/Desktop.h"

void WNDReports::CreatePreviewControl() {}
void WNDReports::ClosePreviewDocument() {}
void WNDReports::TMRUpdateReport_Action() {}
void WNDReports::PrintReport() {
    fw::Beep();
    MGlobals::MsgBox(Localization::kCantCreateReport(), 0, this);
}
