#pragma once
// PDFBufferedStringWriter: an in-memory output for the document writer; every
// written text is appended to one UTF-8 buffer.
#include "framework/core/TextEncoding.h"
#include "framework/files/Writeable.h"
#include "pdf/util/StringBuffer.h"

class PDFBufferedStringWriter : public fw::Writeable {
public:
    void Write(const fw::String& text) override { mBuffer.Append(text); }
    void Flush() override {}
    bool WriteError() const override { return false; }
    // The whole content declared in the encoding (UTF-8 for nil), bytes unchanged.
    fw::String DataString(const fw::Ref<fw::TextEncoding>& encoding = nullptr) const;

protected:
    StringBuffer mBuffer;
};
