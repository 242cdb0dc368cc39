/*
 * Replaces a file through a temporary sibling that is renamed over it only after a flush and sync.
 * Open creates the temporary file, Write buffers up to 64 KiB, and FlushBuffer drains the buffer
 * with writev. Commit syncs, sets the mode, closes and renames. Fail keeps only the first error,
 * and that error turns Commit into a discard.
 */
#include "framework/files/AtomicFile.h"

#include "framework/files/FileError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr size_t kBufferLimit = 64 * 1024;

// umask can only be read by setting it, so the old value is put straight back.
mode_t CurrentUmask() {
    mode_t m = umask(022);
    umask(m);
    return m;
}

// Examples: "a" gives ".", "/a" gives "/", and "x/y/z" gives "x/y".
std::string DirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Fail(int err) {
    if (m_error == 0) m_error = FileErrorFromErrno(err, !DirectoryExists(DirectoryOf(m_target)));
}

bool AtomicFile::Open(const std::string& targetPath, int mode) {
    Discard();
    m_error = 0;
    m_mode = mode;
    m_target = targetPath;
    // Replace the file a symbolic link points at, not the link.
    struct stat lst {};
    if (::lstat(targetPath.c_str(), &lst) == 0) {
        if (S_ISLNK(lst.st_mode)) {
            char resolved[PATH_MAX];
            // When realpath fails, the link path itself stays the target.
            if (::realpath(targetPath.c_str(), resolved)) m_target = resolved;
        } else if (S_ISDIR(lst.st_mode)) {
            m_error = kFileErrorInvalidName;
            return false;
        }
    }
    auto slash = m_target.rfind('/');
    std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    if (name.empty()) {
        m_error = kFileErrorInvalidName;
        return false;
    }
    m_temp = DirectoryOf(m_target) + "/." + name + ".tmp-XXXXXX";
    // mkostemp fills the X's of m_temp in place. On failure m_temp is cleared so that Discard does
    // not unlink the template.
    int fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail(errno);
        m_temp.clear();
        return false;
    }
    m_fd = fd;
    return true;
}

bool AtomicFile::FlushBuffer(std::string_view more) {
    // The buffer and `more` go out together, `more` without a copy into the
    // buffer: large pieces (a page, a font) are written as they are.
    std::string_view pending[2] = {m_buffer, more};
    int first = 0;
    while (first < 2) {
        iovec parts[2];
        int count = 0;
        for (int i = first; i < 2; ++i)
            parts[count++] = {const_cast<char*>(pending[i].data()), pending[i].size()};
        // writev may write less than asked. Example: with a 10-byte buffer, 100 bytes in more and
        // n = 30, the buffer is skipped with done at 20, so more loses 20 bytes and 80 go out
        // next.
        const ssize_t n = ::writev(m_fd, parts, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
            m_buffer.clear();
            return false;
        }
        auto done = static_cast<size_t>(n);
        while (first < 2 && done >= pending[first].size()) {
            done -= pending[first].size();
            ++first;
        }
        if (first < 2) pending[first].remove_prefix(done);
    }
    m_buffer.clear();
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    if (m_fd < 0 || m_error != 0) return false;
    // While the total stays below kBufferLimit, a piece is only appended; otherwise the buffer and
    // the piece go out together.
    if (m_buffer.size() + bytes.size() < kBufferLimit) {
        m_buffer.append(bytes);
        return true;
    }
    return FlushBuffer(bytes);
}

bool AtomicFile::Commit() {
    if (m_fd < 0) return false;
    bool ok = m_error == 0 && FlushBuffer();
    if (ok && ::fsync(m_fd) != 0) {
        Fail(errno);
        ok = false;
    }
    if (ok) {
        mode_t mode;
        struct stat st {};
        // kDefaultMode keeps the replaced file's permission bits, or else uses 0666 less the
        // umask, e.g. 0644 for umask 022. fchmod runs before the rename, so the target never shows
        // other permissions.
        if (m_mode != kDefaultMode)
            mode = static_cast<mode_t>(m_mode);
        else if (::stat(m_target.c_str(), &st) == 0)
            mode = st.st_mode & 07777;
        else
            mode = 0666 & ~CurrentUmask();
        if (::fchmod(m_fd, mode) != 0) {
            Fail(errno);
            ok = false;
        }
    }
    if (::close(m_fd) != 0 && ok) {
        Fail(errno);
        ok = false;
    }
    // The descriptor is cleared even when close failed, so Discard never closes it twice.
    m_fd = -1;
    if (ok && ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        Fail(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    // Syncing the folder makes the rename itself durable. A failure here is ignored because the
    // new file is already in place.
    int dirfd = ::open(DirectoryOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

void AtomicFile::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_buffer.clear();
}

} // namespace fw
