/*
 * Numbers the mounted volumes and gives ids to paths. Mounted reads /proc/self/mounts once into a
 * list headed by "/". Scan picks the longest mount point that contains a path. PathID gives each
 * new absolute path the next id from a process-wide table that only grows, so an id stays the same
 * for the process's life. VolumeOf and PathOfID answer from that table where they can.
 */
#include "Volumes.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace fw::volumes {

namespace {

// /proc/mounts escapes blanks and backslashes as octal.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape is only a backslash followed by three octal digits: "\040" becomes a space and
        // "\134" a backslash; anything else is copied unchanged.
        if (s[i] == '\\' && i + 3 < s.size()) {
            int v = 0;
            bool ok = true;
            for (int k = 1; ok && k <= 3; ++k) {
                char c = s[i + k];
                ok = c >= '0' && c <= '7';
                v = v * 8 + (c - '0');
            }
            if (ok) {
                out += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::vector<Volume> ReadMounts() {
    // The root is entry 0 with vRefNum -1 whether or not the file lists it; later mount points get
    // -2, -3, ... in file order.
    std::vector<Volume> v{{"/", -1}};
    std::ifstream in("/proc/self/mounts");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point)) continue;
        point = Unescape(point);
        // Relative or pseudo mount points, and the root itself, are skipped.
        if (point.empty() || point[0] != '/' || point == "/") continue;
        bool seen = false;
        for (const Volume& m : v)
            seen = seen || m.mountPoint == point;
        // A point mounted twice keeps its first number, and the list stops growing at 32767
        // volumes.
        if (!seen && v.size() < 32767) v.push_back({point, -static_cast<Integer>(v.size() + 1)});
    }
    return v;
}

bool Holds(const std::string& mountPoint, std::string_view path) {
    // The root holds every absolute path; other points need a match that ends at a slash, so /mnt
    // holds /mnt and /mnt/a but not /mnt2.
    if (mountPoint == "/") return !path.empty() && path[0] == '/';
    return path.size() >= mountPoint.size() && path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// The deepest mount point holding the path, by looking at each.
const Volume& Scan(std::string_view path) {
    // Starting from the root and keeping only strictly longer matches gives the deepest holder.
    const Volume* best = &Mounted().front();
    for (const Volume& v : Mounted())
        if (v.mountPoint.size() > best->mountPoint.size() && Holds(v.mountPoint, path)) best = &v;
    return *best;
}

// is_transparent, with std::equal_to<>, lets find take a string_view without building a
// std::string.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Every path given an id, with its volume (mount points map to the root id).
struct PathTable {
    struct Entry {
        std::string path;
        const Volume* volume;
    };
    // A mount point maps to kRootDirID and has no entry; every other id indexes entries at id
    // minus kFirstID.
    std::unordered_map<std::string, UInt32, Hash, std::equal_to<>> ids;
    std::vector<Entry> entries; // id - kFirstID
};
constexpr UInt32 kFirstID = 16;

PathTable& Table() {
    static PathTable t;
    return t;
}

const Volume* ByMountPoint(std::string_view path) {
    for (const Volume& v : Mounted())
        if (v.mountPoint == path) return &v;
    return nullptr;
}

} // namespace

const std::vector<Volume>& Mounted() {
    static const std::vector<Volume> volumes = ReadMounts();
    return volumes;
}

const Volume& VolumeOf(std::string_view path) {
    const PathTable& t = Table();
    if (auto it = t.ids.find(path); it != t.ids.end()) {
        // A stored id gives its volume directly; a mount point stored as kRootDirID is looked up
        // by name.
        if (it->second != kRootDirID) return *t.entries[it->second - kFirstID].volume;
        if (const Volume* v = ByMountPoint(path)) return *v;
    }
    // A path that was never given an id is scanned and not added to the table.
    return Scan(path);
}

const Volume* VolumeByRefNum(Integer vRefNum) {
    for (const Volume& v : Mounted())
        if (v.vRefNum == vRefNum) return &v;
    return nullptr;
}

UInt32 PathID(std::string_view path) {
    PathTable& t = Table();
    if (auto it = t.ids.find(path); it != t.ids.end()) return it->second;
    const Volume& volume = Scan(path);
    // A mount point gets kRootDirID and no entry, so all mount points share id 2 and only vRefNum
    // tells them apart.
    if (volume.mountPoint == path) {
        t.ids.emplace(std::string(path), kRootDirID);
        return kRootDirID;
    }
    // Ids count up from 16: the first other path gets 16 and the next gets 17.
    UInt32 id = kFirstID + static_cast<UInt32>(t.entries.size());
    t.entries.push_back({std::string(path), &volume});
    t.ids.emplace(std::string(path), id);
    return id;
}

std::string PathOfID(Integer vRefNum, UInt32 id) {
    const Volume* v = VolumeByRefNum(vRefNum);
    if (!v) return {};
    if (id == kRootDirID) return v->mountPoint;
    const PathTable& t = Table();
    if (id < kFirstID || id - kFirstID >= t.entries.size()) return {};
    const PathTable::Entry& e = t.entries[id - kFirstID];
    // An id is valid only on the volume recorded with it: id 16 asked for on another volume gives
    // an empty path.
    return e.volume == v ? e.path : std::string();
}

} // namespace fw::volumes
