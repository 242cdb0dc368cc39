#pragma once
// PDFWriteEventListener: how the caller of a write follows it.
#include "pdf/document/PDFDocumentException.h"

class PDFWriteEventListener {
public:
    virtual ~PDFWriteEventListener() = default;
    // After each element written; fraction 0...1. True cancels the write.
    virtual fw::Boolean UpdateProgress(fw::Double fraction) = 0;
    // When a PDFDocumentException ends the write; at most once per write.
    virtual void ErrorOccurred(const PDFDocumentException& e) = 0;
};
