#include "pdf/fonts/PDFTrueTypeCMap.h"

#include "pdf/document/PDFDocumentException.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"
#include "pdf/util/PDFUtil.h"

#include <map>
#include <optional>

namespace {

// A further record of a subtable already read: its own platform and encoding,
// the first record's parsed body.
class SharedSubtable : public PDFTrueTypeCMapSubtable {
public:
    SharedSubtable(const fw::Ref<PDFTrueTypeCMapSubtable>& body, const fw::MemoryBlock& cmap,
                   fw::Integer recordOffset)
        : mBody(body) {
        PlatformID = cmap.UShort(recordOffset);
        PlatformSpecificID = cmap.UShort(recordOffset + 2);
        RawData = body->RawData;
        Format = body->Format;
        Language = body->Language;
    }

protected:
    fw::Integer Event_GlyphIndex(fw::Integer code) override { return mBody->GetGlyphIndex(code); }

private:
    fw::Ref<PDFTrueTypeCMapSubtable> mBody;
};

} // namespace

void PDFTrueTypeCMap::ParseData(const fw::MemoryBlock& data) {
    fw::MemoryBlock bytes = data;
    bytes.LittleEndian(false);
    bytes.UShort(0);
    const fw::Integer n = bytes.UShort(2);
    bytes.Byte(4 + 8 * n - 1 < 3 ? 3 : 4 + 8 * n - 1); // every record must be there
    std::optional<PDFDocumentException> skipped;
    // Records that name the same subtable share one parsed body. Distinct
    // subtables of a sound table do not overlap, so together they fit in it;
    // allowing for length fields that claim too much, several times the table
    // is a broken one, refused before it costs more memory.
    std::map<fw::UInt32, fw::Ref<PDFTrueTypeCMapSubtable>> read;
    fw::Int64 distinctBytes = 0;
    for (fw::Integer k = 0; k < n; ++k) {
        const fw::Integer record = 4 + 8 * k;
        auto it = read.find(bytes.ULong(record + 4));
        if (it != read.end()) {
            mEncodingTables.push_back(fw::New<SharedSubtable>(it->second, bytes, record));
            continue;
        }
        fw::Ref<PDFTrueTypeCMapSubtable> table;
        try {
            table = PDFUtil::ParseEncodingSubtable(bytes, record);
        } catch (const PDFDocumentException& e) {
            if (e.ErrorNumber() != 6) throw;
            if (!skipped) skipped = e;
            continue;
        }
        distinctBytes += table->RawData.Size();
        if (distinctBytes > 4 * static_cast<fw::Int64>(bytes.Size()))
            throw fw::OutOfBoundsException("cmap subtables overlap");
        read.emplace(bytes.ULong(record + 4), table);
        mEncodingTables.push_back(table);
    }
    if (skipped && !GetEncodingTable(3, 1) && !GetEncodingTable(1, 0)) throw *skipped;
}

fw::Ref<PDFTrueTypeCMapSubtable> PDFTrueTypeCMap::GetEncodingTable(fw::Integer platformID,
                                                                   fw::Integer platformSpecificID) const {
    for (const auto& t : mEncodingTables) {
        if (t->PlatformID == platformID && t->PlatformSpecificID == platformSpecificID) return t;
    }
    return nullptr;
}
