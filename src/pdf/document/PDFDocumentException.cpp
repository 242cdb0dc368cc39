/*
 * Passes the message and error code unchanged to fw::RuntimeException.
 */
#include "pdf/document/PDFDocumentException.h"

PDFDocumentException::PDFDocumentException(const fw::String& message, fw::Integer code)
    : fw::RuntimeException(message, code) {}
