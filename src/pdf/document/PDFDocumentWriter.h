#pragma once
// PDFDocumentWriter: writes a PDFDocument as a PDF file or a String in two
// passes: it collects one numbered object list, writes each element's text
// in order with its byte offset and clears the list again. One write runs at
// a time in the process (the font cache is shared): a second writer waits,
// yielding, until the first has cleared its list.
#include "framework/files/FolderItem.h"
#include "framework/files/Writeable.h"
#include "pdf/document/PDFObject.h"

class PDFDocument;
class PDFWriteEventListener;

class PDFDocumentWriter {
public:
    virtual ~PDFDocumentWriter() = default;

    fw::Boolean EmbedFonts = false;
    fw::Ref<PDFDocument> SourceDocument;

    // Writes through a temporary file renamed over the target only when the
    // whole document was written: a failed write keeps the earlier file.
    virtual fw::Boolean WriteToFile(const fw::FolderItem& file, PDFWriteEventListener* listener);
    // True when every object was written and the output reports no error.
    virtual fw::Boolean WriteDocument(fw::Writeable* output, PDFWriteEventListener* listener);
    // On True, text holds the whole file (declared UTF-8); else it is unchanged.
    virtual fw::Boolean WriteToString(fw::String& text, PDFWriteEventListener* listener);

protected:
    // The largest file the writer makes: offsets are 32-bit. Output past it
    // fails the write with code 12.
    fw::Int64 mMaxFileSize = 0x7FFFFFFF;

    virtual PDFObjectList CreateObjectArray();
    virtual void DeleteObjectArray(const PDFObjectList& objects);
};
