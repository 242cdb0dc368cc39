#pragma once
// SaveProgressIndicator: the progress bar that follows a PDF write. Each
// reported fraction sets the value to fraction x Maximum (cut to a whole
// number) and redraws at once; it never cancels the write. A write error is
// shown in a message box.
#include "framework/gui/ProgressBar.h"
#include "pdf/document/PDFWriteEventListener.h"

class SaveProgressIndicator : public fw::ProgressBar, public PDFWriteEventListener {
public:
    explicit SaveProgressIndicator(fw::ControlParent parent);

    fw::Boolean UpdateProgress(fw::Double fraction) override;
    void ErrorOccurred(const PDFDocumentException& e) override;
};
