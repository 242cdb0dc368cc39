/*
 * Implements FolderItem on POSIX calls, with Qt used only for the trash. Paths are made absolute
 * and normalised when built from a string. An item with m_badName set short-circuits, returning
 * false, 0, an empty value or kFileErrorInvalidName, and never touches the disk. Operations that
 * change the disk set m_error through SetErrorFromErrno, which checks whether the parent folder
 * exists so that a missing folder is told apart from a missing item. Folder listings are read and
 * sorted again on every Count or Item call. Stream creation is handed to the stream classes, which
 * set this item's error code.
 */
#include "framework/files/FolderItem.h"

#include "framework/core/Date.h"
#include "framework/core/RuntimeException.h"
#include "framework/files/AtomicFile.h"
#include "framework/files/BinaryStream.h"
#include "framework/files/FileError.h"
#include "framework/files/TextInputStream.h"
#include "framework/files/TextOutputStream.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fw {

namespace {

// Attribute names in the user namespace under which MacType and MacCreator keep their codes.
const char* const kTypeAttribute = "user.mac.type";
const char* const kCreatorAttribute = "user.mac.creator";

// Used by Child and Name(String) to decide whether a name can be joined to a path without leaving
// its folder.
bool IsSingleComponent(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A relative path is resolved against the current working folder at the time of the call.
// lexically_normal folds "." and ".." without touching the disk, so symlinks are not resolved. It
// keeps a trailing slash, which the loop then strips: "/a/b/" becomes "/a/b", while "/" stays "/".
std::string Normalise(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = std::filesystem::current_path() / p;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

String ReadAttribute(const std::string& path, const char* name) {
    char buf[64];
    ssize_t n = ::getxattr(path.c_str(), name, buf, sizeof buf);
    // An absent attribute, a file system without attributes, or a failed read all give an empty
    // String.
    if (n <= 0) return String();
    return String(buf, static_cast<size_t>(n));
}

// Copies data bytes only, not attributes or dates. O_EXCL makes the copy fail when the target
// exists (EEXIST, code 105). A partly written target is unlinked, and `error` is set only on
// failure.
bool CopyFileData(const std::string& from, const std::string& to, Integer& error) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = FileErrorFromErrno(errno);
        return false;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        error = FileErrorFromErrno(errno);
        ::close(in);
        return false;
    }
    std::vector<char> buf(1 << 16);
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buf.data(), buf.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = FileErrorFromErrno(errno);
            ok = false;
            break;
        }
        // Loops over short writes; a failure breaks out of this inner loop, and the outer loop
        // then stops on ok.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buf.data() + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = FileErrorFromErrno(errno);
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    // Errors from delayed writes can surface at close, so a close failure on the target also fails
    // the copy, unless an earlier error is already recorded.
    if (::close(out) != 0 && ok) {
        error = FileErrorFromErrno(errno);
        ok = false;
    }
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

} // namespace

FolderItem::FolderItem(const String& path) : m_path(Normalise(path.str())), m_valid(true) {}

void FolderItem::RequireValid() const {
    if (!m_valid) throw NilObjectException("Nil FolderItem");
}

const std::string& FolderItem::Path() const {
    RequireValid();
    return m_path;
}

bool FolderItem::ParentExists() const {
    auto slash = m_path.rfind('/');
    // The slash at index 0 means the parent is the root: "/a" gives "/".
    std::string parent = slash == 0 ? "/" : m_path.substr(0, slash);
    struct stat st {};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void FolderItem::SetErrorFromErrno(int err) {
    // A missing parent folder turns ENOENT into 100 (destination missing) instead of 101.
    m_error = FileErrorFromErrno(err, !ParentExists());
}

FolderItem FolderItem::Child(const String& name) const {
    RequireValid();
    FolderItem child;
    child.m_valid = true;
    // Joined without normalising, and without doubling the slash under the root. Child("a/b") of
    // "/x" gives "/x/a/b", flagged as a bad name, with "/x" recorded in m_badParent.
    child.m_path = (m_path == "/" ? std::string() : m_path) + "/" + name.str();
    child.m_badName = m_badName || !IsSingleComponent(name.str());
    if (child.m_badName) child.m_badParent = m_path;
    return child;
}

FolderItem FolderItem::Parent() const {
    RequireValid();
    if (m_path == "/") return FolderItem();
    // A bad name may contain "/", so splitting the path would give the wrong folder; the recorded
    // folder is used instead. When none was recorded, as for items from GetFolderItemFromSaveInfo,
    // the result is nil.
    if (m_badName) return m_badParent.empty() ? FolderItem() : FolderItem(String(m_badParent));
    auto slash = m_path.rfind('/');
    FolderItem parent;
    parent.m_valid = true;
    parent.m_path = slash == 0 ? "/" : m_path.substr(0, slash);
    return parent;
}

String FolderItem::Name() const {
    RequireValid();
    if (m_path == "/") return String("/");
    return String(m_path.substr(m_path.rfind('/') + 1));
}

void FolderItem::Name(const String& newName) {
    RequireValid();
    if (m_badName || !IsSingleComponent(newName.str())) {
        m_error = kFileErrorInvalidName;
        return;
    }
    // If the target path equals the current one, nothing is renamed and the call succeeds.
    FolderItem target = Parent().Child(newName);
    if (target.m_path == m_path) {
        m_error = 0;
        return;
    }
    struct stat st {};
    // A case-only rename finds "itself" on a case-insensitive volume; elsewhere never replace.
    if (::lstat(target.m_path.c_str(), &st) == 0) {
        m_error = kFileErrorInvalidName;
        return;
    }
    if (::rename(m_path.c_str(), target.m_path.c_str()) != 0) {
        SetErrorFromErrno(errno);
        return;
    }
    // The item follows the renamed file only after rename succeeds.
    m_path = target.m_path;
    m_error = 0;
}

String FolderItem::DisplayName() const {
    return Name();
}

String FolderItem::AbsolutePath() const {
    RequireValid();
    return String(m_path);
}

String FolderItem::ShellPath() const {
    RequireValid();
    // Wraps the path in single quotes and turns each quote into '\'' (close the quote, escaped
    // quote, reopen): /a'b becomes '/a'\''b'.
    std::string out = "'";
    for (char c : m_path) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += "'";
    return String(out);
}

String FolderItem::URLPath() const {
    RequireValid();
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : m_path) {
        // Every byte except unreserved characters and "/" is percent-encoded in uppercase hex, and
        // UTF-8 bytes one at a time: a space gives %20, and "é" gives %C3%A9.
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return String(out);
}

bool FolderItem::Exists() const {
    RequireValid();
    if (m_badName) return false;
    struct stat st {};
    // stat follows symlinks, so a dangling link does not exist here.
    return ::stat(m_path.c_str(), &st) == 0;
}

bool FolderItem::Directory() const {
    RequireValid();
    if (m_badName) return false;
    struct stat st {};
    return ::stat(m_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::Visible() const {
    String name = Name();
    // Needs no file on disk; the root's name "/" counts as visible.
    return name.empty() || name.str()[0] != '.';
}

bool FolderItem::IsReadable() const {
    RequireValid();
    return !m_badName && ::access(m_path.c_str(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const {
    RequireValid();
    return !m_badName && ::access(m_path.c_str(), W_OK) == 0;
}

Int64 FolderItem::Length() const {
    RequireValid();
    struct stat st {};
    // stat follows symlinks; anything that is not a regular file, such as a folder or device,
    // gives 0.
    if (m_badName || ::stat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<Int64>(st.st_size);
}

namespace {
// A missing or unreadable folder gives an empty list. Names equal under String::Compare are
// ordered by bytes, so the order does not depend on readdir.
std::vector<std::string> SortedEntries(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(std::move(n));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return String::Compare(a, b) < 0 || (String::Compare(a, b) == 0 && a < b);
    });
    return names;
}
} // namespace

std::optional<Date> FolderItem::ModificationDate() const {
    RequireValid();
    struct stat st {};
    if (m_badName || ::stat(m_path.c_str(), &st) != 0) return std::nullopt;
    // Only whole seconds are kept; the nanosecond part is dropped.
    return Date::FromUnixTime(static_cast<Double>(st.st_mtim.tv_sec));
}

void FolderItem::ModificationDate(const Date& when) {
    RequireValid();
    if (m_badName) {
        m_error = kFileErrorInvalidName;
        return;
    }
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time unchanged. The new time is truncated to whole seconds, and
    // symlinks are followed.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(when.UnixTime());
    times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, m_path.c_str(), times, 0) != 0) {
        SetErrorFromErrno(errno);
        return;
    }
    m_error = 0;
}

Integer FolderItem::Count() const {
    RequireValid();
    if (m_badName) return 0;
    return static_cast<Integer>(SortedEntries(m_path).size());
}

FolderItem FolderItem::Item(Integer index) const {
    RequireValid();
    // The folder is listed again on each call, so the index refers to its contents now; a
    // bad-named item has no entries and always throws.
    auto names = m_badName ? std::vector<std::string>() : SortedEntries(m_path);
    if (index < 1 || index > static_cast<Integer>(names.size()))
        throw OutOfBoundsException("FolderItem.Item index out of range");
    return Child(String(names[static_cast<size_t>(index - 1)]));
}

void FolderItem::CreateAsFolder() {
    RequireValid();
    if (m_badName) {
        m_error = kFileErrorInvalidName;
        return;
    }
    // 0777 is reduced by the process umask; an existing item gives EEXIST, code 105.
    if (::mkdir(m_path.c_str(), 0777) != 0) {
        SetErrorFromErrno(errno);
        return;
    }
    m_error = 0;
}

void FolderItem::Delete() {
    RequireValid();
    if (m_badName) {
        m_error = kFileErrorInvalidName;
        return;
    }
    struct stat st {};
    // lstat makes a symlink to a folder be unlinked rather than treated as a folder.
    int rc = (::lstat(m_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? ::rmdir(m_path.c_str())
                                                                        : ::unlink(m_path.c_str());
    if (rc != 0) {
        // A non-empty folder reports ENOTEMPTY or EEXIST, and both are mapped to "in use" (104).
        SetErrorFromErrno(errno == ENOTEMPTY || errno == EEXIST ? EBUSY : errno);
        return;
    }
    m_error = 0;
}

bool FolderItem::TransferTarget(const FolderItem& destination, bool allowFolder, FolderItem& target) {
    RequireValid();
    destination.RequireValid();
    if (m_badName || destination.m_badName) {
        m_error = kFileErrorInvalidName;
        return false;
    }
    if (!Exists()) {
        m_error = kFileErrorNotFound;
        return false;
    }
    if (!allowFolder && Directory()) {
        m_error = kFileErrorInvalidName;
        return false;
    }
    // An existing folder as destination receives the item under its own name: /a/f moved to the
    // folder /b becomes /b/f. Any other destination is itself the target path.
    target = destination.Directory() ? destination.Child(Name()) : destination;
    if (!target.ParentExists()) {
        m_error = kFileErrorDestinationMissing;
        return false;
    }
    return true;
}

void FolderItem::MoveFileTo(const FolderItem& destination) {
    FolderItem target;
    if (!TransferTarget(destination, true, target)) return;
    struct stat st {};
    // Never replaces an existing item. rename cannot cross file systems, and the EXDEV error from
    // such a move becomes code -10.
    if (::lstat(target.m_path.c_str(), &st) == 0) {
        m_error = kFileErrorInvalidName; // never replace an existing item
        return;
    }
    if (::rename(m_path.c_str(), target.m_path.c_str()) != 0) {
        SetErrorFromErrno(errno);
        return;
    }
    m_path = target.m_path;
    m_error = 0;
}

void FolderItem::CopyFileTo(const FolderItem& destination) {
    FolderItem target;
    // Folders are refused (allowFolder false), and CopyFileData refuses an existing target.
    if (!TransferTarget(destination, false, target)) return;
    Integer error = 0;
    m_error = CopyFileData(m_path, target.m_path, error) ? 0 : error;
}

void FolderItem::MoveToTrash() {
    RequireValid();
    // A bad-named item never exists, so it fails here with 101 rather than 105.
    if (!Exists()) {
        m_error = kFileErrorNotFound;
        return;
    }
    QFile file(QString::fromStdString(m_path));
    // Any failure of QFile::moveToTrash reports access denied, whatever the cause.
    m_error = file.moveToTrash() ? 0 : kFileErrorAccessDenied;
}

String FolderItem::MacType() const {
    RequireValid();
    return m_badName ? String() : ReadAttribute(m_path, kTypeAttribute);
}

void FolderItem::MacType(const String& code) {
    RequireValid();
    // The setxattr result is ignored, and m_error is left as it was.
    if (!m_badName) ::setxattr(m_path.c_str(), kTypeAttribute, code.data(), code.size(), 0);
}

String FolderItem::MacCreator() const {
    RequireValid();
    return m_badName ? String() : ReadAttribute(m_path, kCreatorAttribute);
}

void FolderItem::MacCreator(const String& code) {
    RequireValid();
    if (!m_badName) ::setxattr(m_path.c_str(), kCreatorAttribute, code.data(), code.size(), 0);
}

String FolderItem::GetSaveInfo() const {
    RequireValid();
    return String(m_path);
}

FolderItem FolderItem::GetFolderItemFromSaveInfo(const String& saveInfo) {
    const std::string& s = saveInfo.str();
    // Only an absolute path without NUL is resolved normally; anything else gives a non-nil item
    // flagged as a bad name, whose Parent() is nil. "a\0b" yields the path "/a".
    if (!s.empty() && s[0] == '/' && s.find('\0') == std::string::npos) return FolderItem(saveInfo);
    FolderItem unresolved;
    unresolved.m_valid = true;
    unresolved.m_badName = true;
    // What precedes a NUL, made absolute and tidied as the reading of an
    // absolute path tidies it: saved again, it reads back the same.
    const std::string name(s.begin(), std::find(s.begin(), s.end(), '\0'));
    unresolved.m_path = Normalise(name.starts_with('/') ? name : "/" + name);
    return unresolved;
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() {
    return TextOutputStream::Create(*this);
}

std::shared_ptr<TextOutputStream> FolderItem::AppendToTextFile() {
    return TextOutputStream::Append(*this);
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() {
    return TextInputStream::Open(*this);
}

std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile(const String&) {
    // The fileType argument is not used; the file is created with the default mode.
    return BinaryStream::Create(*this);
}

std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(bool write) {
    return BinaryStream::Open(*this, write);
}

} // namespace fw
