#pragma once
// PDFFontFile: finds the file that holds a font's face, reads its sfnt data
// (a ".ttf" file, or the 'sfnt' resource of a ".dfont" resource map), keeps
// every table and parses the character map. As a PDF object it is the
// embedded font program (FontFile2): ten tables of the face rebuilt into a
// TrueType file, whole and uncompressed.
#include "framework/core/MemoryBlock.h"
#include "framework/files/FolderItem.h"
#include "pdf/document/PDFObject.h"

#include <map>
#include <string>
#include <vector>

class PDFFont;
class PDFTrueTypeCMap;
class PDFTrueTypeFontTable;

class PDFFontFile : public PDFObject {
public:
    // With parse True the file is located, read and parsed at once
    // (PDFDocumentException on failure).
    PDFFontFile(const fw::Ref<PDFFont>& font, fw::Boolean parse);

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // The font program is the body, built once and written without a copy.
    CodePieces _GetPDFCodePieces(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    // The table with that tag, or nil.
    fw::Ref<PDFTrueTypeFontTable> GetTable(const fw::String& tag) const;
    fw::Ref<PDFTrueTypeCMap> CMap;

    // Largest font file read into memory.
    static constexpr fw::Integer kMaxFileSize = 256 * 1024 * 1024;

    // Reads sfnt data (the tables and the character map) without a file.
    void ParseFontFileData(const fw::MemoryBlock& data);
    // The rebuilt font program.
    fw::String GetFontFileDataForPDF() const;
    // Appends the rebuilt font program to out.
    void AppendFontProgram(std::string& out) const;

protected:
    fw::FolderItem GetFontFile() const;
    void ParseFontFile();
    static fw::Integer LargestSmallerOrEqualPowerOf2(fw::Integer n);
    static void SortTableArray(std::vector<fw::Ref<PDFTrueTypeFontTable>>& tables);
    fw::String DetermineFontFileFormat(const fw::FolderItem& file) const;
    fw::MemoryBlock ReadTrueTypeFontFile(const fw::FolderItem& file) const;
    fw::MemoryBlock ReadResourcefork_sfnt_file(const fw::FolderItem& file) const;
    fw::MemoryBlock ReadDatafork_sfnt_file(const fw::FolderItem& file) const;

    fw::WeakRef<PDFFont> mFont;
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
    std::map<std::string, fw::Ref<PDFTrueTypeFontTable>> mFontTables;

private:
    fw::String FontName() const;
    // The face among the 'sfnt' resources, chosen by name for the font's style.
    fw::MemoryBlock ChooseSfntResource(const fw::MemoryBlock& resourceMap) const;

    // The program of the write in progress, until the references are cleared.
    fw::String mProgram;
};
