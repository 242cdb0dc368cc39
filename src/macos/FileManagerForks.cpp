// Fork calls of the File Manager, answered from Linux files.
#include "FileManager.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace macos {

namespace {

constexpr char16_t kResourceForkName[] = u"RESOURCE_FORK";

// One open data fork: its descriptor and the mark, the position just after the last read or write.
struct OpenFork {
    int fd = -1;
    off_t mark = 0;
};

// Open forks by reference number, for the whole process; PBOpenForkSync gives out the lowest free
// number.
std::map<fw::Integer, OpenFork>& Forks() {
    static std::map<fw::Integer, OpenFork> forks;
    return forks;
}

template <typename T> void Put(unsigned char* r, int offset, T v) {
    std::memcpy(r + offset, &v, sizeof v);
}
template <typename T> T Get(const unsigned char* r, int offset) {
    T v;
    std::memcpy(&v, r + offset, sizeof v);
    return v;
}

// Every result after the null check goes through here, so ioResult always matches the returned
// code.
OSErr Done(unsigned char* pb, OSErr err) {
    Put<int16_t>(pb, forkparam::ioResult, static_cast<int16_t>(err));
    return err;
}

OSErr FromErrno(int err) {
    switch (err) {
    case ENOENT:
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

// The data fork is the one with the empty name; any other name is missing.
OSErr ForkPath(const unsigned char* pb, std::string& path) {
    // Any non-empty fork name, the resource fork's included, is missing. So is a path that is not
    // a regular file, for example a folder.
    if (Get<uint32_t>(pb, forkparam::forkNameLength) != 0) return errFSForkNotFound;
    OSErr err = PathOfFSRef(static_cast<const unsigned char*>(LoadPointer(pb, forkparam::ref)), path);
    if (err != noErr) return err;
    struct stat st {};
    // A plain ::stat, so fork calls never use a walk's cached stats.
    if (::stat(path.c_str(), &st) != 0) return FromErrno(errno);
    return S_ISREG(st.st_mode) ? noErr : errFSForkNotFound;
}

OpenFork* Find(const unsigned char* pb) {
    auto it = Forks().find(Get<int16_t>(pb, forkparam::forkRefNum));
    return it == Forks().end() ? nullptr : &it->second;
}

} // namespace

OSErr FSGetResourceForkName(unsigned char* record) {
    if (!record) return paramErr;
    // Length in UTF-16 units, then n*2 bytes of the name after the u16 count.
    uint16_t n = static_cast<uint16_t>(std::char_traits<char16_t>::length(kResourceForkName));
    Put<uint16_t>(record, 0, n);
    std::memcpy(record + 2, kResourceForkName, n * 2u);
    return noErr;
}

OSErr PBOpenForkSync(unsigned char* pb) {
    if (!pb) return paramErr;
    std::string path;
    if (OSErr err = ForkPath(pb, path); err != noErr) return Done(pb, err);
    int permissions = pb[forkparam::permissions];
    // Permissions 2 opens write-only and 3 read-write; any other value opens read-only.
    int flags = permissions == 2 ? O_WRONLY : (permissions == 3 ? O_RDWR : O_RDONLY);
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return Done(pb, FromErrno(errno));
    // Picks the lowest unused number from 1: with 1 and 3 open, the new fork gets 2.
    fw::Integer refNum = 1;
    while (Forks().count(refNum))
        ++refNum;
    // A number past 0x7fff would not fit the s16 field, so the just-opened descriptor is closed
    // before failing.
    if (refNum > 0x7fff) {
        ::close(fd);
        return Done(pb, -42); // tmfoErr: too many open forks
    }
    Forks()[refNum] = OpenFork{fd, 0};
    Put<int16_t>(pb, forkparam::forkRefNum, static_cast<int16_t>(refNum));
    return Done(pb, noErr);
}

OSErr PBDeleteForkSync(unsigned char* pb) {
    if (!pb) return paramErr;
    std::string path;
    if (OSErr err = ForkPath(pb, path); err != noErr) return Done(pb, err);
    return Done(pb, ::truncate(path.c_str(), 0) == 0 ? noErr : FromErrno(errno));
}

OSErr PBGetForkSizeSync(unsigned char* pb) {
    if (!pb) return paramErr;
    OpenFork* f = Find(pb);
    if (!f) return Done(pb, rfNumErr);
    struct stat st {};
    if (::fstat(f->fd, &st) != 0) return Done(pb, FromErrno(errno));
    // The size is returned in the positionOffset field.
    Put<int64_t>(pb, forkparam::positionOffset, static_cast<int64_t>(st.st_size));
    return Done(pb, noErr);
}

OSErr PBReadForkSync(unsigned char* pb) {
    if (!pb) return paramErr;
    OpenFork* f = Find(pb);
    if (!f) return Done(pb, rfNumErr);
    auto* buffer = static_cast<unsigned char*>(LoadPointer(pb, forkparam::buffer));
    uint32_t want = Get<uint32_t>(pb, forkparam::requestCount);
    // Position mode 1 reads from the absolute offset given; any other mode reads from the fork's
    // mark.
    int64_t at = Get<uint16_t>(pb, forkparam::positionMode) == 1 ? Get<int64_t>(pb, forkparam::positionOffset)
                                                                 : static_cast<int64_t>(f->mark);
    // Cleared first so an early failure reports 0 bytes.
    Put<uint32_t>(pb, forkparam::actualCount, 0);
    if ((!buffer && want > 0) || at < 0) return Done(pb, paramErr);
    uint32_t got = 0;
    while (got < want) {
        // pread at an explicit offset leaves the descriptor's own offset unused. Short reads are
        // continued and an EINTR is retried.
        ssize_t n = ::pread(f->fd, buffer + got, want - got, static_cast<off_t>(at + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Done(pb, FromErrno(errno));
        if (n == 0) break;
        got += static_cast<uint32_t>(n);
    }
    // The mark advances by what was actually read, even on eofErr. For a 100-byte file, a 20-byte
    // read at 90 gets 10 bytes, sets the mark to 100 and answers eofErr.
    f->mark = static_cast<off_t>(at + got);
    Put<uint32_t>(pb, forkparam::actualCount, got);
    return Done(pb, got < want ? eofErr : noErr);
}

OSErr PBWriteForkSync(unsigned char* pb) {
    if (!pb) return paramErr;
    OpenFork* f = Find(pb);
    if (!f) return Done(pb, rfNumErr);
    auto* buffer = static_cast<const unsigned char*>(LoadPointer(pb, forkparam::buffer));
    uint32_t want = Get<uint32_t>(pb, forkparam::requestCount);
    int64_t at = Get<uint16_t>(pb, forkparam::positionMode) == 1 ? Get<int64_t>(pb, forkparam::positionOffset)
                                                                 : static_cast<int64_t>(f->mark);
    Put<uint32_t>(pb, forkparam::actualCount, 0);
    if ((!buffer && want > 0) || at < 0) return Done(pb, paramErr);
    uint32_t put = 0;
    while (put < want) {
        // Writes loop the same way as reads until every requested byte is written or an error
        // other than EINTR stops them.
        ssize_t n = ::pwrite(f->fd, buffer + put, want - put, static_cast<off_t>(at + put));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Done(pb, FromErrno(errno));
        put += static_cast<uint32_t>(n);
    }
    f->mark = static_cast<off_t>(at + put);
    Put<uint32_t>(pb, forkparam::actualCount, put);
    return Done(pb, noErr);
}

OSErr FSCloseFork(fw::Integer forkRefNum) {
    auto it = Forks().find(forkRefNum);
    if (it == Forks().end()) return rfNumErr;
    int rc = ::close(it->second.fd);
    // The entry is dropped even when close fails, so the number can be given out again; the
    // failure is reported as ioErr.
    Forks().erase(it);
    return rc == 0 ? noErr : ioErr;
}

} // namespace macos
