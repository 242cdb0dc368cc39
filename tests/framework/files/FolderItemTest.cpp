/*
 * Tests FolderItem, FileErrorFromErrno and SpecialFolder on real files inside a TempFolder. The
 * checks cover how errno values map to framework codes, nil items, creating, listing, renaming,
 * moving and copying, the rule that keeps names to one path component, save-info round trips, type
 * and creator codes, path forms, XDG folders and modification dates. Failing operations do not
 * throw; they set LastErrorCode on the item, which each test reads right after the call. Rename,
 * copy and move refuse to replace an existing item and report kFileErrorInvalidName.
 */
#include "TempFolder.h"

#include "framework/core/Date.h"
#include "framework/core/RuntimeException.h"
#include "framework/files/FileError.h"
#include "framework/files/FolderItem.h"
#include "framework/files/SpecialFolder.h"
#include "framework/files/TextInputStream.h"
#include "framework/files/TextOutputStream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace fw;

namespace {

// A failed ASSERT here only ends the helper; Close has to return true for the write to count as
// done.
void WriteText(FolderItem f, const String& text) {
    auto out = f.CreateTextFile();
    ASSERT_TRUE(out);
    out->Write(text);
    ASSERT_TRUE(out->Close());
}

// Returns a marker instead of null, so a failed comparison shows a readable value.
String ReadText(FolderItem f) {
    auto in = f.OpenAsTextFile();
    return in ? in->ReadAll() : String("<unreadable>");
}

} // namespace

TEST(FileError, ErrnoMapsToFrameworkCodes) {
    struct Case {
        int err;
        bool parentMissing;
        Integer code;
    } cases[] = {
        {ENOENT, false, 101}, {ENOENT, true, 100},   {EACCES, false, 102}, {EPERM, false, 102},
        {EROFS, false, 102},  {ENOMEM, false, 103},  {ENOSPC, false, 103}, {EDQUOT, false, 103},
        {EBUSY, false, 104},  {ETXTBSY, false, 104}, {EINVAL, false, 105}, {ENAMETOOLONG, false, 105},
        {EEXIST, false, 105}, {EISDIR, false, 105},  {EIO, false, 102},    {EXDEV, false, -10},
    };
    // Each errno is mapped together with the flag saying whether the parent folder is missing. In
    // this table only ENOENT is tried both ways, and EXDEV gives -10.
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorFromErrno(c.err, c.parentMissing), c.code) << "errno " << c.err;
}

TEST(FolderItem, NilItemRaisesOnUse) {
    FolderItem nil;
    EXPECT_TRUE(nil.IsNull());
    EXPECT_THROW(nil.Exists(), NilObjectException);
    EXPECT_THROW(nil.Child("x"), NilObjectException);
    // The root folder has no parent, so Parent gives a nil item instead of throwing.
    EXPECT_TRUE(FolderItem(String("/")).Parent().IsNull());
}

TEST(FolderItem, NavigatesCreatesAndDeletes) {
    TempFolder t;
    FolderItem dir = t.item.Child("Sub");
    EXPECT_FALSE(dir.Exists());
    dir.CreateAsFolder();
    EXPECT_EQ(dir.LastErrorCode(), 0);
    EXPECT_TRUE(dir.Directory());
    EXPECT_EQ(dir.Parent(), t.item);
    EXPECT_EQ(dir.Name(), String("Sub"));
    // A folder that already exists is refused with kFileErrorInvalidName.
    dir.CreateAsFolder(); // already there
    EXPECT_EQ(dir.LastErrorCode(), kFileErrorInvalidName);

    WriteText(dir.Child("b.txt"), "12345");
    WriteText(dir.Child("A.txt"), "1");
    WriteText(dir.Child(".hidden"), "");
    // Item counts from 1, includes the hidden file, and returns names in the order checked below.
    EXPECT_EQ(dir.Count(), 3);
    EXPECT_EQ(dir.Item(1).Name(), String(".hidden"));
    EXPECT_EQ(dir.Item(2).Name(), String("A.txt"));
    EXPECT_EQ(dir.Item(3).Name(), String("b.txt"));
    EXPECT_THROW(dir.Item(4), OutOfBoundsException);
    EXPECT_FALSE(dir.Item(1).Visible());
    EXPECT_EQ(dir.Child("b.txt").Length(), 5);
    // A folder's Length is 0, not the size of its contents.
    EXPECT_EQ(dir.Length(), 0);

    // Deleting a folder that is not empty fails and leaves it in place.
    dir.Delete(); // not empty
    EXPECT_NE(dir.LastErrorCode(), 0);
    EXPECT_TRUE(dir.Exists());
    FolderItem missing = dir.Child("nope");
    missing.Delete();
    EXPECT_EQ(missing.LastErrorCode(), kFileErrorNotFound);
    // Its parent nope does not exist, which gives kFileErrorDestinationMissing instead of
    // not-found.
    FolderItem inMissing = dir.Child("nope").Child("x");
    inMissing.CreateAsFolder();
    EXPECT_EQ(inMissing.LastErrorCode(), kFileErrorDestinationMissing);
}

TEST(FolderItem, NamesThatAreNotOneComponentNeverReachTheFileSystem) {
    TempFolder t;
    t.item.Child("inner").CreateAsFolder();
    // Empty, dot, dot-dot and names with a slash would point outside the folder or at it; every
    // operation on them is refused.
    for (const char* name : {"", ".", "..", "inner/../../escape", "a/b"}) {
        FolderItem f = t.item.Child(name);
        EXPECT_FALSE(f.Exists()) << name;
        f.CreateAsFolder();
        EXPECT_EQ(f.LastErrorCode(), kFileErrorInvalidName) << name;
        EXPECT_EQ(f.CreateTextFile(), nullptr) << name;
        EXPECT_EQ(f.LastErrorCode(), kFileErrorInvalidName) << name;
    }
    FolderItem f = t.item.Child("x.txt");
    WriteText(f, "x");
    // A name with a slash is refused, and the file keeps its old name.
    f.Name("../y.txt");
    EXPECT_EQ(f.LastErrorCode(), kFileErrorInvalidName);
    EXPECT_TRUE(f.Exists());
}

TEST(FolderItem, RenameMoveAndCopyNeverReplaceAnExistingItem) {
    TempFolder t;
    FolderItem a = t.item.Child("a.txt"), b = t.item.Child("b.txt"), sub = t.item.Child("sub");
    WriteText(a, "A");
    WriteText(b, "B");
    sub.CreateAsFolder();

    // b.txt exists, so the rename is refused and b keeps its text.
    a.Name("b.txt");
    EXPECT_EQ(a.LastErrorCode(), kFileErrorInvalidName);
    EXPECT_EQ(ReadText(b), String("B"));
    // After a successful rename the item itself refers to the new name.
    a.Name("c.txt");
    EXPECT_EQ(a.LastErrorCode(), 0);
    EXPECT_EQ(a.Name(), String("c.txt"));
    EXPECT_EQ(ReadText(t.item.Child("c.txt")), String("A"));

    b.CopyFileTo(sub);
    EXPECT_EQ(b.LastErrorCode(), 0);
    EXPECT_EQ(ReadText(sub.Child("b.txt")), String("B"));
    // A second copy into the same folder would replace the first, so it is refused, as is the
    // move, and b stays where it was.
    b.CopyFileTo(sub);
    EXPECT_EQ(b.LastErrorCode(), kFileErrorInvalidName);
    b.MoveFileTo(sub);
    EXPECT_EQ(b.LastErrorCode(), kFileErrorInvalidName);
    EXPECT_TRUE(t.item.Child("b.txt").Exists());

    a.MoveFileTo(sub);
    EXPECT_EQ(a.LastErrorCode(), 0);
    EXPECT_EQ(a, sub.Child("c.txt"));
    EXPECT_TRUE(a.Exists());
    // The destination does not exist, so it is taken as the new path: the file moves and is
    // renamed in one step.
    a.MoveFileTo(t.item.Child("gone"));
    EXPECT_EQ(a.LastErrorCode(), 0); // a missing destination name is the new name
    FolderItem c = t.item.Child("gone");
    c.MoveFileTo(t.item.Child("nope").Child("x"));
    EXPECT_EQ(c.LastErrorCode(), kFileErrorDestinationMissing);
}

TEST(FolderItem, SaveInfoIsTheAbsolutePath) {
    TempFolder t;
    FolderItem f = t.item.Child("report.pdf");
    WriteText(f, "%PDF");
    FolderItem back = FolderItem::GetFolderItemFromSaveInfo(f.GetSaveInfo());
    EXPECT_EQ(back, f);
    EXPECT_TRUE(back.Exists());
    // Input that cannot be read still gives a usable item, which just does not exist.
    for (const char* junk : {"", "relative/path", "\x01\x02garbage"}) {
        FolderItem r = FolderItem::GetFolderItemFromSaveInfo(String(junk));
        EXPECT_FALSE(r.IsNull());
        EXPECT_FALSE(r.Exists());
    }
    // Whatever it was read from, what is saved again reads back the same.
    for (const std::string& info :
         {std::string("relative/x"), std::string("/tmp/M\0\xDE.png", 10), std::string("a/"),
          std::string("a//b/../c"), std::string("//x/./y/\0z", 10)}) {
        // The first read normalises the input, so saving and reading again must give the same
        // text. Entries with embedded NULs are built with explicit lengths.
        const String once = FolderItem::GetFolderItemFromSaveInfo(String(info)).GetSaveInfo();
        EXPECT_EQ(FolderItem::GetFolderItemFromSaveInfo(once).GetSaveInfo().str(), once.str());
    }
}

TEST(FolderItem, MacCodesLiveInExtendedAttributesWhenPossible) {
    TempFolder t;
    FolderItem f = t.item.Child("db");
    WriteText(f, "");
    f.MacType("DAVI");
    f.MacCreator("BRVN");
    // An empty type after setting it means the codes could not be stored, so the test is skipped.
    if (f.MacType().empty()) GTEST_SKIP() << "file system without user extended attributes";
    EXPECT_EQ(f.MacType(), String("DAVI"));
    EXPECT_EQ(f.MacCreator(), String("BRVN"));
    EXPECT_TRUE(f.MacType().ExactEquals("DAVI"));
}

TEST(FolderItem, PathForms) {
    FolderItem f(String("/tmp/a b/it's.txt"));
    // The shell form wraps the path in single quotes and closes, escapes and reopens them around
    // the apostrophe; the URL form percent-encodes the space and the apostrophe.
    EXPECT_EQ(f.ShellPath(), String("'/tmp/a b/it'\\''s.txt'"));
    EXPECT_EQ(f.URLPath(), String("file:///tmp/a%20b/it%27s.txt"));
    // The double slash collapses, x/.. resolves away and the trailing slash is dropped.
    EXPECT_EQ(FolderItem(String("/tmp//x/../y/")).AbsolutePath(), String("/tmp/y"));
}

TEST(SpecialFolder, FollowsTheXdgFolders) {
    // Needs XDG_CONFIG_HOME and XDG_DATA_HOME set in the test environment.
    EXPECT_EQ(SpecialFolder::Preferences().AbsolutePath(), String(std::getenv("XDG_CONFIG_HOME")));
    EXPECT_EQ(SpecialFolder::ApplicationSupport().AbsolutePath(), String(std::getenv("XDG_DATA_HOME")));
    FolderItem tmp = SpecialFolder::Temporary();
    struct stat st {};
    ASSERT_EQ(::stat(tmp.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Each call gives a new, existing item inside the temporary folder.
    FolderItem a = GetTemporaryFolderItem(), b = GetTemporaryFolderItem();
    EXPECT_TRUE(a.Exists());
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.Parent(), tmp);
    EXPECT_TRUE(GetFolderItem("").Directory());
}

TEST(FolderItem, ModificationDate) {
    TempFolder t;
    FolderItem f = t.item.Child("dated.txt");
    // A file that does not exist yet has no modification date, so the optional is empty.
    EXPECT_FALSE(f.ModificationDate().has_value());
    WriteText(f, "x");
    Date when(2009, 9, 21, 19, 18, 22);
    f.ModificationDate(when);
    EXPECT_EQ(f.LastErrorCode(), 0);
    ASSERT_TRUE(f.ModificationDate().has_value());
    EXPECT_EQ(f.ModificationDate()->TotalSeconds(), 3336405502.0);
}
