#pragma once
// fw::FolderItem: a reference to a file or folder by its absolute path. It is a
// small value; a default-constructed item is the nil reference (IsNull), and
// any operation on it raises NilObjectException. An item need not exist.
// Operations that change the file system set LastErrorCode (FileError.h),
// 0 on success. Names are UTF-8 path components; Child() with a name that is
// not one component ("", ".", "..", or holding "/" or NUL) gives an item that
// does not exist and whose operations fail with kFileErrorInvalidName.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <memory>
#include <optional>

namespace fw {

class Date;
class TextInputStream;
class TextOutputStream;
class BinaryStream;

class FolderItem {
public:
    FolderItem() = default;
    // `path` must be absolute; a relative path is taken from the current folder.
    explicit FolderItem(const String& path);

    bool IsNull() const { return !m_valid; }
    explicit operator bool() const { return m_valid; }
    // The same location (byte-exact paths).
    friend bool operator==(const FolderItem& a, const FolderItem& b) {
        return a.m_valid == b.m_valid && a.m_badName == b.m_badName && a.m_path == b.m_path;
    }

    // --- Location ---
    FolderItem Child(const String& name) const;
    // The containing folder; nil for the root folder.
    FolderItem Parent() const;
    String Name() const;
    // Renames the item within its folder.
    void Name(const String& newName);
    String DisplayName() const;
    String AbsolutePath() const;
    String NativePath() const { return AbsolutePath(); }
    // The path quoted for a shell. Never build a command from it: run programs
    // with an argument vector (Shell::Execute(program, args)).
    String ShellPath() const;
    String URLPath() const;

    // --- State ---
    bool Exists() const;
    bool Directory() const;
    bool Visible() const; // False for names starting with "."
    bool IsReadable() const;
    bool IsWriteable() const;
    // Length of the file's data in bytes; 0 for folders and missing items.
    Int64 Length() const;
    // Number of entries of a folder, and the i-th of them (1-based, by name).
    Integer Count() const;
    // Last change of the item's data; none when it does not exist.
    std::optional<Date> ModificationDate() const;
    void ModificationDate(const Date& when);
    FolderItem Item(Integer index) const;

    // --- Changes (each sets LastErrorCode) ---
    void CreateAsFolder();
    // Deletes a file or an empty folder.
    void Delete();
    // Moves the item into the folder `destination`, keeping its name.
    void MoveFileTo(const FolderItem& destination);
    // Copies a file into the folder `destination` (or onto the file `destination`).
    void CopyFileTo(const FolderItem& destination);
    void MoveToTrash();
    Integer LastErrorCode() const { return m_error; }

    // Mac file type and creator codes, kept as user extended attributes where
    // the file system allows; elsewhere setting is ignored and reading gives "".
    String MacType() const;
    void MacType(const String& code);
    String MacCreator() const;
    void MacCreator(const String& code);
    // Forks other than the data fork do not exist here.
    Int64 ResourceForkLength() const { return 0; }

    // A saved reference: the absolute path. Resolving one that is not an
    // absolute path gives an item that does not exist, never an exception.
    String GetSaveInfo() const;
    static FolderItem GetFolderItemFromSaveInfo(const String& saveInfo);

    // --- Streams (nil on failure, with LastErrorCode set on this item) ---
    // Text and binary files created here are written to a temporary file and
    // renamed into place when the stream closes (see AtomicFile).
    std::shared_ptr<TextOutputStream> CreateTextFile();
    std::shared_ptr<TextOutputStream> AppendToTextFile();
    std::shared_ptr<TextInputStream> OpenAsTextFile();
    std::shared_ptr<BinaryStream> CreateBinaryFile(const String& fileType = String());
    std::shared_ptr<BinaryStream> OpenAsBinaryFile(bool write = false);

    // --- Classic volume numbering (see Volumes.h) ---
    // The number of the volume holding the item.
    Integer MacVRefNum() const;
    // The id of the folder holding the item (2 for a volume's root folder, 1
    // for a volume itself).
    Integer MacDirID() const;
    // The mounted volumes, index 0 to VolumeCount() - 1, "/" first.
    static Integer VolumeCount();
    static FolderItem Volume(Integer index);

    // Absolute path bytes for library calls.
    const std::string& Path() const;
    // Sets LastErrorCode from an errno value (used by the streams).
    void SetErrorFromErrno(int err);
    void SetLastErrorCode(Integer code) { m_error = code; }
    bool HasInvalidName() const { return m_badName; }

private:
    void RequireValid() const;
    bool ParentExists() const;
    // The item that moving or copying this one to `destination` creates (a child
    // of it when it is a folder). False, with LastErrorCode set, when a name is
    // invalid, this item is missing (or a folder where none may be) or the
    // target's parent is missing.
    bool TransferTarget(const FolderItem& destination, bool allowFolder, FolderItem& target);

    std::string m_path;
    std::string m_badParent; // where an item with an invalid name was asked for
    bool m_valid = false;
    bool m_badName = false;
    Integer m_error = 0;
};

} // namespace fw
