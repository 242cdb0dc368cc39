/*
 * Answers File Manager reference and catalog calls from POSIX paths. A reference is an 80-byte
 * record holding device, inode, volume number and path id. The volumes table turns it back into a
 * path, and a fresh stat checks that device and inode still match. While an FSWalkScope lives, a
 * process-wide cache keeps each successful stat by path. Catalog calls can then hand out
 * walk-tagged parent references for folders a cached path went through, without looking at those
 * folders again. Parameter-block calls read their inputs at fsrefparam offsets, load the output
 * pointers stored there, and always write their result into ioResult.
 */
#include "FileManager.h"

#include "framework/files/Volumes.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace macos {

namespace {

// Tag at byte 24 of a reference made by MakeFSRefForPath; PathOfFSRef refuses any record that
// carries neither this tag nor the walk tag.
constexpr char kTag[4] = {'F', 'S', 'R', 'f'};
// A reference made for one walk: the inode field holds the walk's serial.
constexpr char kWalkTag[4] = {'F', 'S', 'R', 'w'};

// Fields sit at offsets such as 2 or 20 that need not suit the type's alignment, so every access
// copies bytes; values stay in the machine's byte order.
template <typename T> void Put(unsigned char* r, int offset, T v) {
    std::memcpy(r + offset, &v, sizeof v);
}
template <typename T> T Get(const unsigned char* r, int offset) {
    T v;
    std::memcpy(&v, r + offset, sizeof v);
    return v;
}

// What the walk in progress learnt (see FSWalkScope): the stats it made, by
// path. Every folder a successful stat went through is a folder the walk
// knows to be there; references to such folders are made for the walk alone
// (tagged with its serial) instead of being looked up again.
struct WalkCache {
    // Number of live FSWalkScope objects; 0 means no walk, so the cache is neither read nor
    // filled.
    int depth = 0;
    // Bumped once per outermost scope, so a walk reference from an earlier walk never matches the
    // current serial.
    uint64_t serial = 0;
    std::unordered_map<std::string, struct stat> stats;
};

WalkCache& Walk() {
    // One cache for the whole process, shared by every call in this file.
    static WalkCache w;
    return w;
}

// True when the walk in progress resolved a path below this folder: the
// folder was there, as a folder, when it did. Paths are absolute and made of
// plain names, so every leading part of a resolved path is one of its folders.
bool WalkPassedThrough(const std::string& folder) {
    const WalkCache& w = Walk();
    // Outside a walk nothing is known, and a relative or empty folder never matches.
    if (w.depth == 0 || folder.empty() || folder[0] != '/') return false;
    for (const auto& [path, st] : w.stats) {
        // For "/", any cached path longer than "/" counts; otherwise the folder must be a prefix
        // followed by '/'. With folder "/a", "/a/b/c" matches (index 2 is '/'), but "/ab/c" does
        // not (index 2 is 'b').
        if (folder == "/" ? path.size() > 1
                          : path.size() > folder.size() && path[folder.size()] == '/' &&
                                path.compare(0, folder.size(), folder) == 0)
            return true;
    }
    return false;
}

OSErr FromErrno(int err) {
    // Errors not listed here become ioErr.
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return fnfErr;
    case EACCES:
    case EPERM:
        return afpAccessDenied;
    case EROFS:
        return vLckdErr;
    default:
        return ioErr;
    }
}

std::string ParentPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "/a/b" gives "/a"; "/a" and a name with no slash both give "/".
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string LeafName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "/a/b" gives "b"; a string with no slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path component from UTF-16 units: one name, never "", ".", ".." or with "/".
bool ComponentFromUTF16(const char16_t* units, fw::Integer length, std::string& out) {
    // At most 255 UTF-16 units; a null pointer or an empty name is refused before any conversion.
    if (!units || length <= 0 || length > 255) return false;
    out = QString::fromUtf16(units, length).toStdString();
    // The checks run on the UTF-8 result of the conversion, so a NUL unit in the input is caught
    // here.
    return !out.empty() && out != "." && out != ".." && out.find('/') == std::string::npos &&
           out.find('\0') == std::string::npos;
}

// The spec of a path whose volume and parent id are known.
void FillSpec(unsigned char* spec, const std::string& path, const fw::volumes::Volume& volume,
              fw::UInt32 parentID) {
    if (!spec) return;
    // Zeroed first so unused name bytes and the rest of the 70-byte record read as 0.
    std::memset(spec, 0, kFSSpecSize);
    Put<int16_t>(spec, 0, static_cast<int16_t>(volume.vRefNum));
    Put<uint32_t>(spec, 2, parentID);
    bool root = volume.mountPoint == path;
    size_t slash = path.find_last_of('/');
    // The Pascal-style name is the leaf after the last slash, capped at 63 bytes.
    // "/Vol/docs/report.txt" gives length 10, copied from just after the slash; the volume root
    // gets length 0.
    size_t length = root ? 0 : std::min<size_t>(path.size() - slash - 1, 63);
    spec[6] = static_cast<unsigned char>(length);
    std::memcpy(spec + 7, path.data() + slash + 1, length);
}

void FillSpec(unsigned char* spec, const std::string& path) {
    if (!spec) return;
    const auto& volume = fw::volumes::VolumeOf(path);
    bool root = volume.mountPoint == path;
    // The root's parent is kRootParentID; any other path uses the id of its parent folder.
    FillSpec(spec, path, volume, root ? fw::volumes::kRootParentID : fw::volumes::PathID(ParentPath(path)));
}

} // namespace

// Only successes are cached, so a failing path goes to disk on every call and errno comes from
// that ::stat. A cached answer leaves errno untouched.
int WalkStat(const std::string& path, struct stat& st) {
    WalkCache& w = Walk();
    if (w.depth > 0) {
        auto it = w.stats.find(path);
        if (it != w.stats.end()) {
            st = it->second;
            return 0;
        }
    }
    int rc = ::stat(path.c_str(), &st);
    // emplace keeps the first stat of a path, so every later call in the same walk sees the item
    // as it was when first looked at.
    if (rc == 0 && w.depth > 0) w.stats.emplace(path, st);
    return rc;
}

void StorePointer(unsigned char* record, int offset, const void* p) {
    Put<uint64_t>(record, offset, reinterpret_cast<uint64_t>(p));
}

void* LoadPointer(const unsigned char* record, int offset) {
    return reinterpret_cast<void*>(Get<uint64_t>(record, offset));
}

OSErr MakeFSRefForPath(const std::string& path, unsigned char* ref) {
    if (!ref) return paramErr;
    struct stat st {};
    // Relative or empty paths fail with fnfErr before any stat.
    if (path.empty() || path[0] != '/') return fnfErr;
    if (WalkStat(path, st) != 0) return FromErrno(errno);
    // The whole 80 bytes are cleared, so everything past the tag reads as 0.
    std::memset(ref, 0, kFSRefSize);
    Put<uint64_t>(ref, 0, static_cast<uint64_t>(st.st_dev));
    Put<uint64_t>(ref, 8, static_cast<uint64_t>(st.st_ino));
    Put<int16_t>(ref, 16, static_cast<int16_t>(fw::volumes::VolumeOf(path).vRefNum));
    // The path id is what PathOfFSRef later turns back into a path, together with the volume
    // number.
    Put<uint32_t>(ref, 20, fw::volumes::PathID(path));
    std::memcpy(ref + 24, kTag, 4);
    return noErr;
}

namespace {

// A reference to a folder the walk in progress passed through, valid until
// the walk ends.
void MakeWalkRef(fw::Integer vRefNum, fw::UInt32 id, unsigned char* ref) {
    std::memset(ref, 0, kFSRefSize);
    // The walk serial goes in the inode slot and the device slot stays 0; PathOfFSRef checks both.
    Put<uint64_t>(ref, 8, Walk().serial);
    Put<int16_t>(ref, 16, static_cast<int16_t>(vRefNum));
    Put<uint32_t>(ref, 20, id);
    std::memcpy(ref + 24, kWalkTag, 4);
}

bool IsWalkRef(const unsigned char* ref) {
    return std::memcmp(ref + 24, kWalkTag, 4) == 0;
}

} // namespace

OSErr PathOfFSRef(const unsigned char* ref, std::string& path) {
    if (!ref) return paramErr;
    bool walkRef = IsWalkRef(ref);
    if (!walkRef && std::memcmp(ref + 24, kTag, 4) != 0) return fnfErr;
    // Both kinds resolve through volume number and path id; an id the volumes table no longer
    // knows gives an empty path and fnfErr.
    path = fw::volumes::PathOfID(Get<int16_t>(ref, 16), Get<uint32_t>(ref, 20));
    if (path.empty()) return fnfErr;
    if (walkRef) {
        const WalkCache& w = Walk();
        // A walk reference is good only inside the same walk, only with device 0, and only while
        // the cache still holds a path below the folder. Once the outermost scope ends, depth is 0
        // and it fails.
        bool live = w.depth > 0 && Get<uint64_t>(ref, 8) == w.serial && Get<uint64_t>(ref, 0) == 0 &&
                    WalkPassedThrough(path);
        return live ? noErr : fnfErr;
    }
    struct stat st {};
    if (WalkStat(path, st) != 0) return FromErrno(errno);
    // A matching path whose device or inode differs now names another item, so the reference
    // counts as missing.
    if (static_cast<uint64_t>(st.st_dev) != Get<uint64_t>(ref, 0) ||
        static_cast<uint64_t>(st.st_ino) != Get<uint64_t>(ref, 8))
        return fnfErr;
    return noErr;
}

OSErr PBMakeFSRefSync(unsigned char* pb) {
    if (!pb) return paramErr;
    fw::Integer vRefNum = Get<int16_t>(pb, fsrefparam::ioVRefNum);
    std::string path = fw::volumes::PathOfID(vRefNum, Get<uint32_t>(pb, fsrefparam::ioDirID));
    // An unknown directory id answers fnfErr when the volume exists and nsvErr when it does not.
    OSErr err = path.empty() ? (fw::volumes::VolumeByRefNum(vRefNum) ? fnfErr : nsvErr) : noErr;
    auto* out = static_cast<unsigned char*>(LoadPointer(pb, fsrefparam::newRef));
    if (err == noErr) err = MakeFSRefForPath(path, out);
    // The spec output is optional; FillSpec ignores a null pointer.
    if (err == noErr) FillSpec(static_cast<unsigned char*>(LoadPointer(pb, fsrefparam::spec)), path);
    // ioResult is written on every outcome, narrowed to 16 bits.
    Put<int16_t>(pb, fsrefparam::ioResult, static_cast<int16_t>(err));
    return err;
}

OSErr PBMakeFSRefUnicodeSync(unsigned char* pb) {
    if (!pb) return paramErr;
    std::string parent;
    // The parent comes from a reference, so an expired walk reference fails here with fnfErr.
    OSErr err = PathOfFSRef(static_cast<const unsigned char*>(LoadPointer(pb, fsrefparam::ref)), parent);
    std::string name;
    if (err == noErr && !ComponentFromUTF16(static_cast<const char16_t*>(LoadPointer(pb, fsrefparam::name)),
                                            Get<uint32_t>(pb, fsrefparam::nameLength), name))
        err = paramErr;
    // Avoids a double slash: parent "/" with name "x" gives "/x"; parent "/a" gives "/a/x".
    std::string path = parent == "/" ? "/" + name : parent + "/" + name;
    auto* out = static_cast<unsigned char*>(LoadPointer(pb, fsrefparam::newRef));
    if (err == noErr) err = MakeFSRefForPath(path, out);
    if (err == noErr) FillSpec(static_cast<unsigned char*>(LoadPointer(pb, fsrefparam::spec)), path);
    Put<int16_t>(pb, fsrefparam::ioResult, static_cast<int16_t>(err));
    return err;
}

OSErr FSGetVolumeInfo(fw::Integer vRefNum, fw::Integer volumeIndex, void*, fw::UInt32, void*, void*,
                      unsigned char* rootDirectory) {
    const fw::volumes::Volume* v = nullptr;
    // A positive index is 1-based into Mounted(); an index past the end leaves v null and yields
    // nsvErr.
    if (volumeIndex > 0) {
        const auto& all = fw::volumes::Mounted();
        if (volumeIndex <= static_cast<fw::Integer>(all.size()))
            v = &all[static_cast<size_t>(volumeIndex - 1)];
    } else {
        v = fw::volumes::VolumeByRefNum(static_cast<int16_t>(vRefNum));
    }
    if (!v) return nsvErr;
    // With no output, the call only checks that the volume exists.
    if (!rootDirectory) return noErr;
    return MakeFSRefForPath(v->mountPoint, rootDirectory);
}

OSErr FSGetCatalogInfo(const unsigned char* ref, fw::UInt32 whichInfo, unsigned char* cat,
                       unsigned char* outName, unsigned char* fsSpec, unsigned char* parentRef) {
    std::string path;
    OSErr err = PathOfFSRef(ref, path);
    if (err != noErr) return err;
    struct stat st {};
    // A folder the walk passed through needs looking at only for its permissions.
    if (IsWalkRef(ref) && !(whichInfo & kFSCatInfoPermissions))
        st.st_mode = S_IFDIR;
    else if (WalkStat(path, st) != 0)
        return FromErrno(errno);
    const auto& volume = fw::volumes::VolumeOf(path);
    bool root = volume.mountPoint == path;
    // The root has no parent path; parentID below covers it instead.
    std::string parent = root ? std::string() : ParentPath(path);
    // A parent is on its child's volume; the root is its own parent.
    fw::UInt32 parentID = root ? fw::volumes::kRootParentID : fw::volumes::PathID(parent);
    if (cat) {
        std::memset(cat, 0, kFSCatalogInfoSize);
        // Bit 0x10 marks a folder; a walk reference that skipped the stat still sets it through
        // the S_IFDIR mode above.
        Put<uint16_t>(cat, catinfo::nodeFlags, S_ISDIR(st.st_mode) ? 0x10 : 0);
        Put<int16_t>(cat, catinfo::volume, static_cast<int16_t>(volume.vRefNum));
        Put<uint32_t>(cat, catinfo::parentDirID, parentID);
        // The root always reports kRootDirID, whatever path id its reference holds.
        Put<uint32_t>(cat, catinfo::nodeID, root ? fw::volumes::kRootDirID : Get<uint32_t>(ref, 20));
        if (whichInfo & kFSCatInfoPermissions) {
            Put<uint32_t>(cat, catinfo::permissions, st.st_uid);
            Put<uint32_t>(cat, catinfo::permissions + 4, st.st_gid);
            // Access byte: 1 readable, 2 writable, 4 executable, each checked separately with
            // access() on the path.
            cat[catinfo::permissions + 8] = static_cast<unsigned char>(
                (::access(path.c_str(), R_OK) == 0 ? 1 : 0) | (::access(path.c_str(), W_OK) == 0 ? 2 : 0) |
                (::access(path.c_str(), X_OK) == 0 ? 4 : 0));
            // Only the permission and special bits of the mode are kept.
            Put<uint16_t>(cat, catinfo::permissions + 10, static_cast<uint16_t>(st.st_mode & 07777));
        }
    }
    if (outName) {
        std::memset(outName, 0, kHFSUniStr255Size);
        QString name = root ? QString() : QString::fromStdString(LeafName(path));
        // The name record is a u16 unit count and then up to 255 UTF-16 units; the root gets count
        // 0.
        fw::Integer n = std::min<fw::Integer>(static_cast<fw::Integer>(name.size()), 255);
        Put<uint16_t>(outName, 0, static_cast<uint16_t>(n));
        std::memcpy(outName + 2, name.utf16(), static_cast<size_t>(n) * 2);
    }
    FillSpec(fsSpec, path, volume, parentID);
    if (parentRef) {
        // The root's parent reference names the root itself.
        const std::string& folder = root ? path : parent;
        // A folder this walk already went through gets a walk reference without a stat. Otherwise
        // a real reference is made, and its failure fails the whole call even though the other
        // outputs are already filled.
        if (WalkPassedThrough(folder)) {
            MakeWalkRef(volume.vRefNum, root ? fw::volumes::kRootDirID : parentID, parentRef);
        } else if (OSErr perr = MakeFSRefForPath(folder, parentRef); perr != noErr) {
            return perr;
        }
    }
    return noErr;
}

OSErr FSSetCatalogInfo(const unsigned char* ref, fw::UInt32 whichInfo, const unsigned char* cat) {
    std::string path;
    OSErr err = PathOfFSRef(ref, path);
    if (err != noErr) return err;
    if (!cat) return paramErr;
    // Only permissions are written; any other requested field is ignored, and the call answers
    // noErr.
    if (!(whichInfo & kFSCatInfoPermissions)) return noErr;
    struct stat st {};
    if (WalkStat(path, st) != 0) return FromErrno(errno);
    // Only the mode is written; a changed owner or group is refused.
    if (Get<uint32_t>(cat, catinfo::permissions) != st.st_uid ||
        Get<uint32_t>(cat, catinfo::permissions + 4) != st.st_gid)
        return afpAccessDenied;
    // The new mode is masked to 07777 before chmod.
    mode_t mode = Get<uint16_t>(cat, catinfo::permissions + 10) & 07777;
    if (::chmod(path.c_str(), mode) != 0) return FromErrno(errno);
    return noErr;
}

FSWalkScope::FSWalkScope() {
    // Only the outermost scope starts a new walk serial; nested scopes share the outer walk.
    if (Walk().depth++ == 0) ++Walk().serial;
}

FSWalkScope::~FSWalkScope() {
    // Only the outermost scope's end clears the stats. The serial is kept, so references from this
    // walk cannot match the next one.
    if (--Walk().depth == 0) Walk().stats.clear();
}

} // namespace macos
