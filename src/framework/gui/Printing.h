#pragma once
// Print jobs. The printer graphics draws in points (72 per inch) with its
// origin at the printable area's top-left corner; NextPage starts a new sheet
// and the job ends when the last reference to the graphics is released.
#include "framework/core/Ref.h"

namespace fw {

class Graphics;
class PrinterSetup;

// Shows the print dialog for `setup` (no parent window); the printer graphics
// when confirmed, nil when cancelled.
Ref<Graphics> OpenPrinterDialog(PrinterSetup& setup);
// Starts a job with `setup` as it is, without a dialog; nil when it cannot start.
Ref<Graphics> OpenPrinter(PrinterSetup& setup);

} // namespace fw
