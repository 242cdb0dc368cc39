#pragma once
// fw::PrinterSetup: page set-up for printing, at 72 dots per inch (one unit is
// one point). A new object has the printer system's defaults.
#include "framework/core/String.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace fw {

class PrinterSetup {
public:
    PrinterSetup();
    ~PrinterSetup();
    PrinterSetup(const PrinterSetup&) = delete;
    PrinterSetup& operator=(const PrinterSetup&) = delete;

    // Shows the page set-up dialog (no parent window); true when confirmed.
    Boolean PageSetupDialog();

    // The sheet and its printable area, in points. Left and Top are the
    // printable area's offsets from the sheet's corner, negative as seen from
    // the printable area.
    Integer PageWidth() const;
    Integer PageHeight() const;
    Integer Width() const;
    Integer Height() const;
    Integer PageLeft() const;
    Integer PageTop() const;
    Integer HorizontalResolution() const { return 72; }
    Integer VerticalResolution() const { return 72; }
    Boolean Landscape() const;
    void Landscape(Boolean landscape);
    // Prints into a PDF file instead of a printer (empty: the printer).
    void OutputFile(const String& path);

    QPrinter& Printer() { return *m_printer; }
    const std::shared_ptr<QPrinter>& SharedPrinter() const { return m_printer; }

    // Replaces the page set-up and print dialogs (scripted runs); the
    // function answers whether the dialog was confirmed. Empty: real dialogs.
    enum class DialogKind { PageSetup, Print };
    using DialogPresenter = std::function<Boolean(DialogKind, QPrinter&)>;
    static void SetDialogPresenter(DialogPresenter presenter);
    static Boolean RunDialog(DialogKind kind, QPrinter& printer);

private:
    std::shared_ptr<QPrinter> m_printer;
};

} // namespace fw
