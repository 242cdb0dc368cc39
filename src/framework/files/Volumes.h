#pragma once
// Mounted volumes and directory ids, as the classic file system numbered them.
// Volumes are the mount points, "/" first, numbered -1, -2, ... in that order;
// an item belongs to the deepest mount point that holds it. A volume's root
// directory has id 2; every other directory, and every item, gets a stable id
// (16 and up) for its absolute path for the life of the process.
#include "framework/core/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw::volumes {

constexpr UInt32 kRootDirID = 2;
constexpr UInt32 kRootParentID = 1;

struct Volume {
    std::string mountPoint;
    Integer vRefNum = 0;
};

// The mount points, read from the system once per process.
const std::vector<Volume>& Mounted();
// The volume holding the absolute path ("/" when none holds it better).
const Volume& VolumeOf(std::string_view absolutePath);
// The volume with that number, or null.
const Volume* VolumeByRefNum(Integer vRefNum);
// The id of an absolute path: 2 for a mount point, else its entry in the
// process's path table (made on first use).
UInt32 PathID(std::string_view absolutePath);
// The path of an id on a volume; "" when the id names nothing.
std::string PathOfID(Integer vRefNum, UInt32 id);

} // namespace fw::volumes
