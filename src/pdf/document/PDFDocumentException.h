#pragma once
// PDFDocumentException: the one error of the PDF classes; the message and the
// code (ErrorNumber) say what failed.
#include "framework/core/RuntimeException.h"

class PDFDocumentException : public fw::RuntimeException {
public:
    PDFDocumentException(const fw::String& message, fw::Integer code);
    fw::String Type() const override { return "PDFDocumentException"; }
};
