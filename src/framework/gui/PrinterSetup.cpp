/*
 * Wraps one high-resolution QPrinter whose page layout answers all size queries, converted from
 * Qt's point measures to whole points. Dialogs go through RunDialog, which calls the process-wide
 * presenter when one is installed and otherwise runs Qt's modal page-setup or print dialog on the
 * given printer.
 */
#include "framework/gui/PrinterSetup.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace fw {

namespace {

// A function-local static, so the presenter is made on first use and shared by every PrinterSetup.
PrinterSetup::DialogPresenter& Presenter() {
    static PrinterSetup::DialogPresenter presenter;
    return presenter;
}

// Rounds to the nearest point, halves away from zero: 595.3 gives 595, 841.9 gives 842.
Integer Points(double v) {
    return static_cast<Integer>(std::lround(v));
}

} // namespace

PrinterSetup::PrinterSetup() : m_printer(std::make_shared<QPrinter>(QPrinter::HighResolution)) {}

PrinterSetup::~PrinterSetup() = default;

void PrinterSetup::SetDialogPresenter(DialogPresenter presenter) {
    Presenter() = std::move(presenter);
}

Boolean PrinterSetup::RunDialog(DialogKind kind, QPrinter& printer) {
    if (Presenter()) return Presenter()(kind, printer);
    if (kind == DialogKind::PageSetup) {
        QPageSetupDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

Boolean PrinterSetup::PageSetupDialog() {
    return RunDialog(DialogKind::PageSetup, *m_printer);
}

Integer PrinterSetup::PageWidth() const {
    return Points(m_printer->paperRect(QPrinter::Point).width());
}
Integer PrinterSetup::PageHeight() const {
    return Points(m_printer->paperRect(QPrinter::Point).height());
}
Integer PrinterSetup::Width() const {
    return Points(m_printer->pageRect(QPrinter::Point).width());
}
Integer PrinterSetup::Height() const {
    return Points(m_printer->pageRect(QPrinter::Point).height());
}
Integer PrinterSetup::PageLeft() const {
    // pageRect's left is the margin from the sheet's edge, so an 18-point margin reads as -18.
    return -Points(m_printer->pageRect(QPrinter::Point).left());
}
Integer PrinterSetup::PageTop() const {
    return -Points(m_printer->pageRect(QPrinter::Point).top());
}

Boolean PrinterSetup::Landscape() const {
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape;
}

void PrinterSetup::Landscape(Boolean landscape) {
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterSetup::OutputFile(const String& path) {
    // An empty path sends output back to the printer system.
    if (path.empty()) {
        m_printer->setOutputFileName(QString());
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        return;
    }
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    // The String's bytes are read as UTF-8, using its stored length.
    m_printer->setOutputFileName(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace fw
