#pragma once
// The File Manager calls of the file-reference wrappers, answered from Linux.
// Records are byte blocks of the sizes the callers allocate; multi-byte fields
// are in the machine's byte order. Pointer fields of a parameter record are
// 64-bit addresses.
//
// File reference (80 bytes): device (u64 at 0), inode (u64 at 8), volume
// number (s16 at 16), path id (u32 at 20), tag "FSRf" (at 24). A reference
// whose path id names nothing, or whose device and inode no longer match the
// path, fails with fnfErr. Inside a walk (FSWalkScope), the parent references
// the catalog calls hand out for folders the walk passed through are tagged
// "FSRw" and carry the walk's serial instead of device and inode: they are
// good for that walk only and fail with fnfErr after it.
#include "framework/core/Types.h"

#include <cstdint>
#include <string>

struct stat;

namespace macos {

using OSErr = fw::Integer;

constexpr OSErr noErr = 0;
constexpr OSErr ioErr = -36;
constexpr OSErr nsvErr = -35;
constexpr OSErr fnfErr = -43;
constexpr OSErr wPrErr = -44;
constexpr OSErr vLckdErr = -46;
constexpr OSErr paramErr = -50;
constexpr OSErr afpAccessDenied = -5000;
constexpr OSErr errFSForkNotFound = -1409;

constexpr int kFSRefSize = 80;
constexpr int kFSCatalogInfoSize = 144;
constexpr int kFSSpecSize = 70;
constexpr int kHFSUniStr255Size = 512;
constexpr int kFSRefParamSize = 72;

// FSRefParam offsets.
namespace fsrefparam {
constexpr int ioResult = 0;          // s16
constexpr int ioVRefNum = 2;         // s16
constexpr int ioDirID = 4;           // u32
constexpr int ref = 8;               // pointer to the parent's FSRef
constexpr int nameLength = 16;       // u32, UTF-16 units
constexpr int textEncodingHint = 20; // u32
constexpr int name = 24;             // pointer to UTF-16 units
constexpr int spec = 32;             // pointer to an FSSpec output
constexpr int newRef = 40;           // pointer to the FSRef output
} // namespace fsrefparam

// FSCatalogInfo offsets.
namespace catinfo {
constexpr int nodeFlags = 0;    // u16
constexpr int volume = 2;       // s16
constexpr int parentDirID = 4;  // u32
constexpr int nodeID = 8;       // u32
constexpr int permissions = 56; // owner u32, group u32, access u8, pad, mode u16, pad 4
} // namespace catinfo

constexpr fw::UInt32 kFSCatInfoParentDirID = 0x8;
constexpr fw::UInt32 kFSCatInfoNodeID = 0x10;
constexpr fw::UInt32 kFSCatInfoPermissions = 0x400;
constexpr fw::UInt32 kTextEncodingUnicodeDefault = 0x100;

void StorePointer(unsigned char* record, int offset, const void* p);
void* LoadPointer(const unsigned char* record, int offset);

OSErr PBMakeFSRefSync(unsigned char* paramBlock);
OSErr PBMakeFSRefUnicodeSync(unsigned char* paramBlock);
OSErr FSGetVolumeInfo(fw::Integer vRefNum, fw::Integer volumeIndex, void* actualVolume, fw::UInt32 whichInfo,
                      void* info, void* volumeName, unsigned char* rootDirectory);
// Any output may be null.
OSErr FSGetCatalogInfo(const unsigned char* ref, fw::UInt32 whichInfo, unsigned char* catalogInfo,
                       unsigned char* outName, unsigned char* fsSpec, unsigned char* parentRef);
OSErr FSSetCatalogInfo(const unsigned char* ref, fw::UInt32 whichInfo, const unsigned char* catalogInfo);

// Forks. A Linux file has one fork: the data fork, named by the empty name.
// The resource fork's name is answered, but opening or deleting it answers
// errFSForkNotFound. Open data forks are kept in a table by reference number.
constexpr OSErr eofErr = -39;
constexpr OSErr rfNumErr = -51;
constexpr int kFSForkIOParamSize = 92;
namespace forkparam {
constexpr int ioResult = 0;        // s16
constexpr int forkRefNum = 2;      // s16
constexpr int permissions = 4;     // u8: 1 read, 2 write, 3 both
constexpr int positionMode = 6;    // u16: 0 at the mark, 1 from the start
constexpr int requestCount = 8;    // u32
constexpr int actualCount = 12;    // u32
constexpr int positionOffset = 16; // s64
constexpr int forkNameLength = 24; // u32, UTF-16 units
constexpr int ref = 32;            // pointer to the FSRef
constexpr int buffer = 40;         // pointer to the caller's bytes
constexpr int forkName = 48;       // pointer to UTF-16 units
} // namespace forkparam

// Fills a name record: a u16 length in UTF-16 units, then the units.
OSErr FSGetResourceForkName(unsigned char* hfsUniStr255);
OSErr PBOpenForkSync(unsigned char* paramBlock);
OSErr PBDeleteForkSync(unsigned char* paramBlock); // the data fork: truncated to 0
OSErr PBGetForkSizeSync(unsigned char* paramBlock);
OSErr PBReadForkSync(unsigned char* paramBlock);
OSErr PBWriteForkSync(unsigned char* paramBlock);
OSErr FSCloseFork(fw::Integer forkRefNum);

// While a scope lives, the File Manager looks at each path once: what it
// learnt of a path is reused by the later calls of the same walk (up to the
// volume and down again), and the folders a path it looked at went through
// are known to be there without looking at each. Scopes nest; the knowledge
// ends with the outermost.
class FSWalkScope {
public:
    FSWalkScope();
    ~FSWalkScope();
    FSWalkScope(const FSWalkScope&) = delete;
    FSWalkScope& operator=(const FSWalkScope&) = delete;
};

// ::stat of an absolute path, answered from the walk's knowledge inside a walk.
int WalkStat(const std::string& path, struct stat& st);

// Fills an 80-byte reference for an existing absolute path.
OSErr MakeFSRefForPath(const std::string& path, unsigned char* ref);
// The path a reference names, checked against the item on disk.
OSErr PathOfFSRef(const unsigned char* ref, std::string& path);

} // namespace macos
