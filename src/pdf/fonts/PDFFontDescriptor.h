#pragma once
// PDFFontDescriptor: owns a font's file reader and metrics, and writes the
// /FontDescriptor dictionary (naming the embedded program when there is one).
#include "pdf/document/PDFObject.h"

class PDFFont;
class PDFFontFile;
class PDFFontMetrics;
class PDFTrueTypeCMap;
class PDFTrueTypeFontTable;

class PDFFontDescriptor : public PDFObject {
public:
    // Locates, reads and parses the font's file (PDFDocumentException on failure).
    explicit PDFFontDescriptor(const fw::Ref<PDFFont>& font);

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // Appends the font program first when the font is embedded, then itself.
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    fw::Ref<PDFTrueTypeFontTable> GetTable(const fw::String& tag) const;
    fw::Ref<PDFTrueTypeCMap> GetCMap() const;
    // Computes the metrics afresh into Metrics.
    void GetFontMetrics();
    const fw::Ref<PDFFontFile>& FontFile() const { return mFontFile; }

    fw::Ref<PDFFontMetrics> Metrics;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
    fw::WeakRef<PDFFont> mFont;
    fw::Ref<PDFFontFile> mFontFile;
};
