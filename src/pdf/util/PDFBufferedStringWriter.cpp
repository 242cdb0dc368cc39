/*
 * Returns the buffered bytes as one string tagged with the chosen encoding.
 */
#include "pdf/util/PDFBufferedStringWriter.h"

fw::String PDFBufferedStringWriter::DataString(const fw::Ref<fw::TextEncoding>& encoding) const {
    fw::String s(mBuffer.Bytes());
    s.SetEncodingCode(encoding ? encoding->Code() : fw::String::kEncodingUTF8);
    return s;
}
