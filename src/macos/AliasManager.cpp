/*
 * Stores alias records in a Memory Manager handle as a 4-byte tag followed by three
 * length-prefixed strings: the absolute path, the base folder and the relative path. Decode
 * reverses this and rejects any mismatch. The FSRefs are converted to paths through PathOfFSRef
 * and back through MakeFSRefForPath. Lengths are copied in host byte order, so a record reads back
 * correctly only under the byte order it was written with.
 */
#include "AliasManager.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace macos {

namespace {

constexpr char kTag[4] = {'R', 'V', 'A', 'l'};

struct AliasRecord {
    std::string absolute;
    std::string fromFolder; // empty for a minimal alias
    std::string relative;
};

void PutText(std::vector<unsigned char>& out, const std::string& s) {
    // Each string is written as a 4-byte length followed by its bytes, with no terminator. For
    // example, "/a" takes 6 bytes.
    fw::UInt32 n = static_cast<fw::UInt32>(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(&n);
    out.insert(out.end(), p, p + 4);
    out.insert(out.end(), s.begin(), s.end());
}

bool GetText(const unsigned char* data, size_t size, size_t& at, std::string& s) {
    // Both checks subtract from size instead of adding to at, so a huge length can't wrap around.
    // This requires at <= size on entry.
    if (size - at < 4) return false;
    fw::UInt32 n;
    std::memcpy(&n, data + at, 4);
    at += 4;
    if (n > size - at) return false;
    s.assign(reinterpret_cast<const char*>(data + at), n);
    at += n;
    return true;
}

std::optional<AliasRecord> Decode(Handle alias) {
    const unsigned char* data = HandleData(alias);
    size_t size = static_cast<size_t>(GetHandleSize(alias));
    if (!data || size < 4 || std::memcmp(data, kTag, 4) != 0) return std::nullopt;
    size_t at = 4;
    AliasRecord r;
    // Trailing bytes (at != size) or an absolute path not starting with "/" make the record
    // invalid.
    if (!GetText(data, size, at, r.absolute) || !GetText(data, size, at, r.fromFolder) ||
        !GetText(data, size, at, r.relative) || at != size || r.absolute.empty() || r.absolute[0] != '/')
        return std::nullopt;
    return r;
}

OSErr Encode(const AliasRecord& r, Handle* alias) {
    std::vector<unsigned char> bytes(kTag, kTag + 4);
    PutText(bytes, r.absolute);
    PutText(bytes, r.fromFolder);
    PutText(bytes, r.relative);
    Handle h = NewHandle(static_cast<fw::Integer>(bytes.size()));
    // A null handle answers -108, and *alias is left as the caller set it.
    if (h == 0) return -108; // memFullErr
    std::memcpy(HandleData(h), bytes.data(), bytes.size());
    *alias = h;
    return noErr;
}

// The folder an item stands for as a base: itself when a folder, else its parent.
std::string BaseFolder(const std::string& path) {
    std::error_code ec;
    // The error_code overload doesn't throw. A missing path counts as a file, so its parent is
    // used.
    if (std::filesystem::is_directory(path, ec)) return path;
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

OSErr FSNewAlias(const unsigned char* fromRef, const unsigned char* targetRef, Handle* alias) {
    if (!targetRef || !alias) return paramErr;
    *alias = 0;
    AliasRecord r;
    if (OSErr err = PathOfFSRef(targetRef, r.absolute); err != noErr) return err;
    if (fromRef) {
        std::string from;
        if (OSErr err = PathOfFSRef(fromRef, from); err != noErr) return err;
        r.fromFolder = BaseFolder(from);
        // For example, target /u/docs/a.txt from folder /u/proj gives "../docs/a.txt". Without a
        // minimal alias this step is skipped and both fields stay empty.
        r.relative = std::filesystem::path(r.absolute).lexically_relative(r.fromFolder).string();
    }
    return Encode(r, alias);
}

OSErr FSNewAliasMinimal(const unsigned char* targetRef, Handle* alias) {
    return FSNewAlias(nullptr, targetRef, alias);
}

OSErr FSResolveAlias(const unsigned char* fromRef, Handle alias, unsigned char* targetRef, bool* wasChanged) {
    if (!targetRef) return paramErr;
    std::optional<AliasRecord> r = Decode(alias);
    if (!r) return paramErr;
    std::string base = r->fromFolder;
    if (fromRef) {
        std::string from;
        if (OSErr err = PathOfFSRef(fromRef, from); err != noErr) return err;
        // A given fromRef replaces the folder stored in the record as the base.
        base = BaseFolder(from);
    }
    if (!r->relative.empty() && !base.empty()) {
        std::string candidate = (std::filesystem::path(base) / r->relative).lexically_normal().string();
        // A trailing "/" left by normalising is dropped, but a lone "/" is kept.
        if (candidate.size() > 1 && candidate.back() == '/') candidate.pop_back();
        if (MakeFSRefForPath(candidate, targetRef) == noErr) {
            if (wasChanged) *wasChanged = false;
            return noErr;
        }
    }
    // Any failure to reach the absolute path is reported as fnfErr, whatever the underlying error.
    if (OSErr err = MakeFSRefForPath(r->absolute, targetRef); err != noErr) return fnfErr;
    // wasChanged is true only when a relative path existed but could not be used.
    if (wasChanged) *wasChanged = !r->relative.empty();
    return noErr;
}

} // namespace macos
