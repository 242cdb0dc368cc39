/*
 * Turns PDF write progress into bar values and shows write errors to the user.
 */
#include "SaveProgressIndicator.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"

SaveProgressIndicator::SaveProgressIndicator(fw::ControlParent parent) : fw::ProgressBar(parent) {}

fw::Boolean SaveProgressIndicator::UpdateProgress(fw::Double fraction) {
    // With Maximum 100, a fraction of 0.375 gives 37.5, cut to 37.
    Value(fw::ToInteger(fraction * Maximum()));
    Refresh();
    // False lets the write go on.
    return false;
}

void SaveProgressIndicator::ErrorOccurred(const PDFDocumentException& e) {
    fw::MsgBox(e.Message());
}
