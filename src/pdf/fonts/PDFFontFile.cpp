/*
 * Loads an installed face's TrueType tables and character map, and writes them back as a
 * /FontFile2 stream. ParseFontFile finds the file through the font's handle and chooses a reader
 * by extension. It reuses a process-wide cache keyed by path (plus the requested style for
 * ".dfont") and checked against the file's modification time and size. ParseFontFileData reads the
 * table directory into mFontTables and parses "cmap". On output, AppendFontProgram rebuilds an
 * sfnt from a fixed set of tables with a recomputed directory, and _GetPDFCodePieces passes the
 * program by pointer as the stream body.
 */
#include "pdf/fonts/PDFFontFile.h"

#include "framework/core/RuntimeException.h"
#include "macos/FontFinder.h"
#include "macos/ResourceFile.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFTrueTypeCMap.h"
#include "pdf/fonts/PDFTrueTypeFontTable.h"
#include "pdf/util/PDFReadOnlyRAMStream.h"
#include "pdf/util/PDFUtil.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace {

const char* const kQuote = "\"";

// Lowercases a copy and searches for a substring, so "SemiBold" and "BOLD" both count as bold.
bool Contains(const fw::String& name, const char* word) {
    std::string n = name.str();
    for (auto& c : n)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n.find(word) != std::string::npos;
}

// A parsed face, shared read-only by every document that uses it: its tables
// and character map are never changed after parsing.
struct SharedFace {
    std::map<std::string, fw::Ref<PDFTrueTypeFontTable>> tables;
    fw::Ref<PDFTrueTypeCMap> cmap;
};

// Installed faces read once per process, keyed by path (and, for a resource
// map, the style chosen in it); an entry is used only while the file keeps
// the modification time and size it had when read.
class SharedFaceCache {
public:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    // Returns false on any filesystem error. The face is then parsed but not cached.
    static bool StampOf(const std::string& path, Stamp& stamp) {
        std::error_code error;
        stamp.modified = std::filesystem::last_write_time(path, error);
        if (error) return false;
        stamp.size = std::filesystem::file_size(path, error);
        return !error;
    }

    std::shared_ptr<const SharedFace> Find(const std::string& key, const Stamp& stamp) {
        std::lock_guard lock(mMutex);
        auto it = mFaces.find(key);
        // Returns null when the key is absent or the stamp differs, so a replaced or rewritten
        // file is read again.
        if (it == mFaces.end() || !(it->second.first == stamp)) return nullptr;
        return it->second.second;
    }

    void Store(const std::string& key, const Stamp& stamp, std::shared_ptr<const SharedFace> face) {
        std::lock_guard lock(mMutex);
        // A handful of faces serve a session; the bound only guards odd uses.
        if (mFaces.size() >= kMaxFaces && mFaces.find(key) == mFaces.end()) mFaces.clear();
        mFaces[key] = {stamp, std::move(face)};
    }

    static SharedFaceCache& Instance() {
        // A function-local static is initialised once even under concurrent first calls, and
        // mMutex serialises every access to the map.
        static SharedFaceCache cache;
        return cache;
    }

private:
    static constexpr size_t kMaxFaces = 32;
    std::mutex mMutex;
    std::map<std::string, std::pair<Stamp, std::shared_ptr<const SharedFace>>> mFaces;
};

} // namespace

PDFFontFile::PDFFontFile(const fw::Ref<PDFFont>& font, fw::Boolean parse) : mFont(font) {
    // With parse false, the tables and CMap stay empty.
    if (parse) ParseFontFile();
}

fw::String PDFFontFile::FontName() const {
    fw::Ref<PDFFont> font = mFont.Value();
    return font ? font->FontName() : fw::String();
}

fw::FolderItem PDFFontFile::GetFontFile() const {
    fw::Ref<PDFFont> font = mFont.Value();
    // The weak font reference is dereferenced without a check, so the font must still be alive.
    return PDFUtil::FSSpecToFolderItem(macos::ATSFontGetFileSpecification(font->ATSFontHandle()));
}

void PDFFontFile::ParseFontFile() {
    const fw::FolderItem file = GetFontFile();
    if (file.IsNull() || !file.Exists() || file.Directory()) {
        throw PDFDocumentException(
            fw::String("Could not find font file for font ") + kQuote + FontName() + kQuote + ".", 1);
    }
    const fw::String format = DetermineFontFileFormat(file);
    // The '\0' separator cannot occur in a path, so "path\0bi" and "path\0--" stay distinct keys
    // for the two styles of one ".dfont".
    std::string key = file.NativePath().str();
    if (format == "DataFork TrueType") {
        // The face chosen in a resource map depends on the style asked for.
        fw::Ref<PDFFont> font = mFont.Value();
        key += '\0';
        key += font && font->Bold() ? 'b' : '-';
        key += font && font->Italic() ? 'i' : '-';
    }
    SharedFaceCache::Stamp stamp;
    const bool stamped = SharedFaceCache::StampOf(file.NativePath().str(), stamp);
    if (stamped) {
        if (auto face = SharedFaceCache::Instance().Find(key, stamp)) {
            // The map is copied, but its table objects and the CMap come from the cached face,
            // which is shared read-only.
            mFontTables = face->tables;
            CMap = face->cmap;
            return;
        }
    }
    fw::MemoryBlock data;
    if (format == "DataFork TrueType") {
        data = ReadDatafork_sfnt_file(file);
    } else if (format == "Resourcefork TrueType") {
        data = ReadResourcefork_sfnt_file(file);
    } else if (format == "TrueType") {
        data = ReadTrueTypeFontFile(file);
    } else {
        throw PDFDocumentException(
            fw::String("Could not parse font file for font ") + kQuote + FontName() + kQuote + ".", 10);
    }
    ParseFontFileData(data);
    // A face is stored only when its stamp could be read, so it is never stored under a stamp that
    // Find could not check.
    if (stamped) {
        auto face = std::make_shared<SharedFace>();
        face->tables = mFontTables;
        face->cmap = CMap;
        SharedFaceCache::Instance().Store(key, stamp, std::move(face));
    }
}

fw::String PDFFontFile::DetermineFontFileFormat(const fw::FolderItem& file) const {
    const std::string name = file.Name().str();
    // The extension starts at the first dot, so "Foo.Bold.ttf" gives ".Bold.ttf" and raises the
    // unknown-format error. With no extension or ".suit", a file without a resource fork gets "",
    // which ParseFontFile rejects with code 10.
    const size_t dot = name.find('.');
    const fw::String extension(dot == std::string::npos ? std::string() : name.substr(dot));
    if (extension.empty() || extension == ".suit") {
        return file.ResourceForkLength() > 0 ? "Resourcefork TrueType" : "";
    }
    if (extension == ".dfont") return "DataFork TrueType";
    if (extension == ".ttf") return "TrueType";
    throw PDFDocumentException("Unknown font file format. File: " + file.AbsolutePath(), 10);
}

fw::MemoryBlock PDFFontFile::ReadTrueTypeFontFile(const fw::FolderItem& file) const {
    const fw::String at = fw::String(kQuote) + " located at " + file.AbsolutePath() + ".";
    // Read straight into the block: font files are large, and one buffer is enough.
    std::ifstream in(file.NativePath().str(), std::ios::binary | std::ios::ate);
    if (!in)
        throw PDFDocumentException(fw::String("Failed to open stream for font ") + kQuote + FontName() + at,
                                   3);
    const std::streamoff length = in.tellg();
    if (length < 0 || length > kMaxFileSize) {
        throw PDFDocumentException(
            fw::String("Could not read the font file for font ") + kQuote + FontName() + at, 3);
    }
    fw::MemoryBlock block(static_cast<fw::Integer>(length));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(block.data()), length);
    if (in.gcount() != length) {
        throw PDFDocumentException(
            fw::String("Could not read the font file for font ") + kQuote + FontName() + at, 3);
    }
    return block;
}

fw::MemoryBlock PDFFontFile::ChooseSfntResource(const fw::MemoryBlock& resourceMap) const {
    const macos::ResourceFile resources(resourceMap);
    fw::Ref<PDFFont> font = mFont.Value();
    const bool bold = font && font->Bold();
    const bool italic = font && font->Italic();
    const fw::Integer count = resources.ResourceCount("sfnt");
    if (count == 0) return fw::MemoryBlock(0);
    // Returns the first resource whose name's bold and italic/oblique words match the request, and
    // falls back to the first resource. For example, a bold request with the names "Foo" and "Foo
    // Bold" picks the second. A map with no "sfnt" resources yields an empty block.
    for (fw::Integer i = 0; i < count; ++i) {
        const fw::String name = resources.ResourceName("sfnt", i);
        const bool b = Contains(name, "bold");
        const bool s = Contains(name, "italic") || Contains(name, "oblique");
        if (b == bold && s == italic) return resources.GetResource("sfnt", resources.ResourceID("sfnt", i));
    }
    return resources.GetResource("sfnt", resources.ResourceID("sfnt", 0));
}

fw::MemoryBlock PDFFontFile::ReadResourcefork_sfnt_file(const fw::FolderItem& file) const {
    // Resource forks do not exist here; a file that claims one cannot be opened.
    throw PDFDocumentException(fw::String("Failed to open resource fork for font ") + kQuote + FontName() +
                                   kQuote + " located at " + file.AbsolutePath() + ".",
                               3);
}

fw::MemoryBlock PDFFontFile::ReadDatafork_sfnt_file(const fw::FolderItem& file) const {
    // A ".dfont" keeps its resource map in the data fork: read it in place.
    return ChooseSfntResource(ReadTrueTypeFontFile(file));
}

void PDFFontFile::ParseFontFileData(const fw::MemoryBlock& data) {
    PDFReadOnlyRAMStream stream(data);
    stream.LittleEndian(false);
    // The scaler must be 0x00010000 or "true". The three shorts after numTables are skipped,
    // because the directory is read entry by entry.
    const fw::MemoryBlock scaler = stream.ReadMemoryblock(4);
    const std::string tag = scaler.ToString().str();
    if (tag != std::string("\x00\x01\x00\x00", 4) && tag != "true") {
        fw::String found = PDFUtil::HexString(data.Size() >= 4 ? scaler.ToString() : data.ToString());
        throw PDFDocumentException(
            "Invalid scaler type; expecting 0x74727565 or 0x00010000, but found 0x" + found + ".", 2);
    }
    const fw::Integer numTables = stream.ReadUShort();
    stream.ReadShort();
    stream.ReadShort();
    stream.ReadShort();
    // The directory needs 12 bytes plus 16 per table; 10 tables need 172 bytes of data.
    if (12 + 16 * static_cast<fw::Int64>(numTables) > data.Size()) {
        throw fw::OutOfBoundsException("Table directory past the end of the font data");
    }
    // Sound tables do not overlap; a directory whose tables add up to more
    // than the data is broken, and is refused before it costs more memory.
    fw::Int64 loaded = 0;
    for (fw::Integer i = 0; i < numTables; ++i) {
        auto table = fw::New<PDFTrueTypeFontTable>();
        table->ReadDirectoryEntryAndLoadData(stream);
        loaded += table->Data.Size();
        // Table sizes are summed as they load. With 1000 bytes of data, a running total above 2000
        // stops the loop. A repeated tag replaces the earlier table.
        if (loaded > 2 * static_cast<fw::Int64>(data.Size())) {
            throw fw::OutOfBoundsException("Font tables overlap");
        }
        mFontTables[table->TagText().str()] = table;
    }
    CMap = fw::New<PDFTrueTypeCMap>();
    fw::Ref<PDFTrueTypeFontTable> cmap = GetTable("cmap");
    if (!cmap) {
        // Raised with code 5 when the face has no "cmap" table.
        throw PDFDocumentException("Could not find a usable encoding table for font " + FontName() + ".", 5);
    }
    CMap->ParseData(cmap->Data);
}

fw::Ref<PDFTrueTypeFontTable> PDFFontFile::GetTable(const fw::String& tag) const {
    auto it = mFontTables.find(tag.str());
    return it == mFontTables.end() ? nullptr : it->second;
}

// Returns 8 for 10, 1 for 1, and 0 for zero or negative n.
fw::Integer PDFFontFile::LargestSmallerOrEqualPowerOf2(fw::Integer n) {
    if (n < 1) return 0;
    fw::Integer p = 1;
    while (p * 2 <= n)
        p *= 2;
    return p;
}

void PDFFontFile::SortTableArray(std::vector<fw::Ref<PDFTrueTypeFontTable>>& tables) {
    // An insertion sort ordered by IsGreaterThan. Equal tables keep their relative order.
    for (size_t i = 1; i < tables.size(); ++i) {
        fw::Ref<PDFTrueTypeFontTable> t = tables[i];
        size_t j = i;
        while (j > 0 && tables[j - 1]->IsGreaterThan(t)) {
            tables[j] = tables[j - 1];
            --j;
        }
        tables[j] = t;
    }
}

fw::String PDFFontFile::GetFontFileDataForPDF() const {
    std::string program;
    AppendFontProgram(program);
    return fw::String(std::move(program));
}

void PDFFontFile::AppendFontProgram(std::string& out) const {
    // A face without hinting programs ("cvt ", "fpgm" or "prep") is embedded without them.
    std::vector<fw::Ref<PDFTrueTypeFontTable>> tables;
    // Up to ten tables, in this order before sorting; absent ones are skipped.
    for (const char* tag : {"head", "cmap", "hhea", "loca", "maxp", "cvt ", "prep", "glyf", "hmtx", "fpgm"}) {
        if (auto t = GetTable(tag)) tables.push_back(t);
    }
    const auto n = static_cast<fw::Integer>(tables.size());
    const fw::Integer p = LargestSmallerOrEqualPowerOf2(n);
    fw::Integer log2 = 0;
    // log2 of p; for p = 8 this gives 3.
    while ((1 << (log2 + 1)) <= p)
        ++log2;
    fw::MemoryBlock head(12 + 16 * n);
    head.LittleEndian(false);
    head.Long(0, 0x00010000);
    head.UShort(4, n);
    // With n = 9: p = 8, searchRange 128, entrySelector 3, rangeShift 144 - 128 = 16.
    head.UShort(6, 16 * p);
    head.UShort(8, p > 0 ? log2 : 0);
    head.UShort(10, 16 * n - 16 * p);
    fw::Integer offset = 12 + 16 * n;
    SortTableArray(tables);
    size_t total = static_cast<size_t>(offset);
    for (const auto& t : tables)
        total += static_cast<size_t>(t->Data.Size()) + 3;
    out.reserve(out.size() + total);
    const size_t start = out.size();
    // The directory is reserved as zeros and filled in after the tables, because each entry's
    // offset is only known once AppendSaved has placed the data.
    out.append(static_cast<size_t>(offset), '\0');
    fw::MemoryBlock entry(16);
    for (fw::Integer i = 0; i < n; ++i) {
        // AppendSaved appends the table data, fills the 16-byte entry and advances offset.
        tables[static_cast<size_t>(i)]->AppendSaved(out, entry, offset);
        for (int b = 0; b < 16; ++b)
            head.Byte(12 + 16 * i + b, entry.Byte(b));
    }
    std::copy(head.data(), head.data() + head.Size(), out.begin() + static_cast<std::ptrdiff_t>(start));
}

PDFObject::CodePieces PDFFontFile::_GetPDFCodePieces(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string program;
    AppendFontProgram(program);
    mProgram = fw::String(std::move(program));
    std::string head;
    PDFUtil::AppendFStr(head, mObjectIndex, 3);
    head += " 0 obj\n<< /Length ";
    // /Length and /Length1 are both the byte count of the unfiltered program.
    PDFUtil::AppendFStr(head, static_cast<fw::Double>(mProgram.size()), 3);
    head += " /Length1 ";
    PDFUtil::AppendFStr(head, static_cast<fw::Double>(mProgram.size()), 3);
    head += " >>\nstream\n";
    return {fw::String(std::move(head)), fw::String(), &mProgram, "\nendstream\nendobj\n"};
}

fw::String PDFFontFile::_GetPDFCode(fw::Integer byteOffset) {
    fw::String code = _GetPDFCodePieces(byteOffset).Joined();
    // The program is released after joining, so only _GetPDFCodePieces keeps it alive, and only
    // until the next call.
    mProgram = fw::String();
    return code;
}

void PDFFontFile::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    // Only the file itself is appended; it has no objects of its own to add.
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

void PDFFontFile::_ClearReferences() {
    // Clears the tables, the CMap, the font link and any kept program.
    CMap = nullptr;
    mFont = fw::WeakRef<PDFFont>();
    mFontTables.clear();
    mProgram = fw::String();
}
