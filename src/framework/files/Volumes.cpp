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
    std::vector<Volume> v{{"/", -1}};
    std::ifstream in("/proc/self/mounts");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point)) continue;
        point = Unescape(point);
        if (point.empty() || point[0] != '/' || point == "/") continue;
        bool seen = false;
        for (const Volume& m : v)
            seen = seen || m.mountPoint == point;
        if (!seen && v.size() < 32767) v.push_back({point, -static_cast<Integer>(v.size() + 1)});
    }
    return v;
}

bool Holds(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/") return !path.empty() && path[0] == '/';
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

struct PathTable {
    std::unordered_map<std::string, UInt32> ids;
    std::vector<std::string> paths; // id - kFirstID
};
constexpr UInt32 kFirstID = 16;

PathTable& Table() {
    static PathTable t;
    return t;
}

} // namespace

const std::vector<Volume>& Mounted() {
    static const std::vector<Volume> volumes = ReadMounts();
    return volumes;
}

const Volume& VolumeOf(const std::string& path) {
    const Volume* best = &Mounted().front();
    for (const Volume& v : Mounted())
        if (Holds(v.mountPoint, path) && v.mountPoint.size() > best->mountPoint.size()) best = &v;
    return *best;
}

const Volume* VolumeByRefNum(Integer vRefNum) {
    for (const Volume& v : Mounted())
        if (v.vRefNum == vRefNum) return &v;
    return nullptr;
}

UInt32 PathID(const std::string& path) {
    if (VolumeOf(path).mountPoint == path) return kRootDirID;
    PathTable& t = Table();
    auto it = t.ids.find(path);
    if (it != t.ids.end()) return it->second;
    UInt32 id = kFirstID + static_cast<UInt32>(t.paths.size());
    t.paths.push_back(path);
    t.ids.emplace(path, id);
    return id;
}

std::string PathOfID(Integer vRefNum, UInt32 id) {
    const Volume* v = VolumeByRefNum(vRefNum);
    if (!v) return {};
    if (id == kRootDirID) return v->mountPoint;
    PathTable& t = Table();
    if (id < kFirstID || id - kFirstID >= t.paths.size()) return {};
    const std::string& p = t.paths[id - kFirstID];
    return &VolumeOf(p) == v ? p : std::string();
}

} // namespace fw::volumes
