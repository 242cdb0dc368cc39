// The live preview: the viewer control, showing a finished render, and
// printing what it shows.
#include "WNDReports.h"

#include "reports/preview/cPDFViewers.h"

void WNDReports::CreatePreviewControl() {
    PDFViewer1 = new cPDFViewers(this);
    PDFViewer1->SetBounds(376, 0, 675, 588);
    PDFViewer1->SetLocks(true, true, true, true);
}

void WNDReports::ClosePreviewDocument() {
    if (PDFViewer1) PDFViewer1->ClosePDF();
}

void WNDReports::TMRUpdateReport_Action() {
    if (PDFViewer1) PDFViewer1->OpenPDF(f);
}

void WNDReports::PrintReport() {
    if (PDFViewer1) PDFViewer1->PrintPDF();
}
