/*
 * Tests FSRef records built over Linux paths: making 80-byte records from folder items, volume
 * numbers or raw byte blocks, mapping them back to folder items, and reading catalog info and
 * permissions through them. It also tests converting them through CFURL. The Files fixture builds
 * a small temporary tree and hooks CFURL's beep so a test can count beeps. Node and parent ids are
 * compared with the path table's ids from fw::volumes::PathID, and errors are checked both as
 * return values and as LastError. The last two tests call the lower-level macos functions inside
 * an FSWalkScope, where parent records filled during a walk stay valid only while that scope
 * lives.
 */
#include "platform/files/FSRef.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CFURL.h"
#include "platform/files/FSRefException.h"

#include "framework/files/Volumes.h"
#include "macos/FileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class Files : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test when the temporary tree cannot be made. QFile f closes when
    // SetUp returns, so the four bytes are on disk before any test body runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8("sub/d\xC3\xA9j\xC3\xA0 \xF0\x9F\x93\x81")));
        QFile f(dir.filePath("sub/file.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
        // The hook captures this, which is why TearDown clears it; left set, a later beep would
        // count into a destroyed fixture.
        CFURL::BeepSound() = [this] { ++beeps; };
    }
    void TearDown() override { CFURL::BeepSound() = nullptr; }
    // Turns a path relative to the temporary directory into a FolderItem; the empty string gives
    // the temporary directory itself.
    fw::FolderItem Item(const char* rel) const {
        return fw::FolderItem(fw::String(dir.filePath(QString::fromUtf8(rel)).toStdString()));
    }
    QTemporaryDir dir;
    int beeps = 0;
};

} // namespace

TEST_F(Files, ReferencesRoundTripToTheSameItem) {
    // The temporary directory, a folder, a file and the folder with the escaped multi-byte name;
    // each must come back from its FSRef with the same absolute path.
    const char* items[] = {"", "sub", "sub/file.txt", "sub/d\xC3\xA9j\xC3\xA0 \xF0\x9F\x93\x81"};
    for (const char* rel : items) {
        fw::FolderItem f = Item(rel);
        FSRef ref(f);
        ASSERT_TRUE(ref.GetFSRefStruct());
        // Each of these records is 80 bytes, the size the raw-block tests below also use.
        EXPECT_EQ(ref.GetFSRefStruct()->Size(), 80);
        fw::FolderItem back = ref.GetFolderItem();
        EXPECT_EQ(ref.LastError(), 0) << rel;
        EXPECT_EQ(back.AbsolutePath().str(), f.AbsolutePath().str()) << rel;
        // Node ids are the path table's, and a parent's node id is the child's parent id.
        if (*rel) {
            EXPECT_EQ(ref.GetCatalogInfo(0x10)->NodeID(),
                      static_cast<fw::UInt32>(fw::volumes::PathID(f.Path())));
            // The parent gets its own record so its node id can be compared with the 32-bit parent
            // id that the child's catalog info holds at offset 4.
            FSRef parent(f.Parent());
            auto info = ref.GetCatalogInfo(0x8);
            EXPECT_EQ(info->GetFSCatalogInfoStruct().ULong(4), parent.GetCatalogInfo(0x10)->NodeID());
        }
    }
}

TEST_F(Files, TheRootIsVolumeOne) {
    fw::FolderItem root("/");
    // The root answers volume -1 and directory 1, and Volume(VolumeCount()) is one past the last
    // volume, so it is null.
    EXPECT_EQ(root.MacVRefNum(), -1);
    EXPECT_EQ(root.MacDirID(), 1);
    EXPECT_TRUE(fw::FolderItem::Volume(0) == root);
    EXPECT_TRUE(fw::FolderItem::Volume(fw::FolderItem::VolumeCount()).IsNull());
    FSRef ref(root);
    auto info = ref.GetCatalogInfo(0x18);
    // The root's catalog info gives node id 2 with parent id 1, and both a volume-only record (-1)
    // and a volume-plus-directory record (-1, 2) map back to the root.
    EXPECT_EQ(info->NodeID(), 2u);
    EXPECT_EQ(info->GetFSCatalogInfoStruct().ULong(4), 1u);
    EXPECT_TRUE(ref.GetFolderItem() == root);
    EXPECT_EQ(ref.LastError(), 0);
    FSRef volume(-1);
    EXPECT_TRUE(volume.GetFolderItem() == root);
    FSRef viaDir(-1, 2);
    EXPECT_TRUE(viaDir.GetFolderItem() == root);
}

TEST_F(Files, ConstructorsFailWithTheirNumbers) {
    // Each case pairs a constructor call with the number FSRefException must carry; a call that
    // returns normally is reported as a failure.
    struct Case {
        std::function<void()> make;
        fw::Integer error;
    } cases[] = {
        {[&] { FSRef r(Item("missing")); }, 2},
        {[&] { FSRef r{fw::FolderItem()}; }, 2},
        {[&] { FSRef r(static_cast<fw::Integer>(-30000)); }, -35},
        {[&] { FSRef r(-1, 0x7ffffff0); }, -43},
    };
    for (auto& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "no exception for " << c.error;
        } catch (const FSRefException& e) {
            EXPECT_EQ(e.Error(), c.error);
        }
    }
}

TEST_F(Files, GarbageAndStaleBlocksAnswerErrors) {
    // Three bad blocks: all zero, too short at 10 bytes, and 80 bytes of (i*37+11)&0xff, so byte 0
    // is 11 and byte 1 is 48.
    fw::MemoryBlock zero(80), shortBlock(10), random(80);
    for (int i = 0; i < 80; ++i)
        random.Byte(i, (i * 37 + 11) & 0xff);
    for (const fw::MemoryBlock& b : {zero, shortBlock, random}) {
        FSRef ref(b);
        // Each bad block gives a null item, a nonzero LastError, an FSRefException from catalog
        // info and a CFNilObjectException from the URL constructor.
        EXPECT_TRUE(ref.GetFolderItem().IsNull());
        EXPECT_NE(ref.LastError(), 0);
        EXPECT_THROW(ref.GetCatalogInfo(0x8), FSRefException);
        EXPECT_THROW(CFURL url(&ref), CFNilObjectException);
    }
    // A record whose item was replaced by another at the same path is stale.
    fw::FolderItem f = Item("sub/file.txt");
    FSRef ref(f);
    // Once the file is deleted, the record made before answers a null item with -43 instead of a
    // path.
    ASSERT_TRUE(QFile::remove(dir.filePath("sub/file.txt")));
    EXPECT_TRUE(ref.GetFolderItem().IsNull());
    EXPECT_EQ(ref.LastError(), -43);
    QFile again(dir.filePath("sub/file.txt"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    QFile keep(dir.filePath("keep")); // holds the old inode number away from reuse
    // A record made anew from the same path after the file is recreated finds the new file.
    EXPECT_TRUE(FSRef(f).GetFolderItem() == f);
    // The byte-block constructor keeps the caller's block.
    fw::MemoryBlock block(80);
    EXPECT_TRUE(*FSRef(block).GetFSRefStruct() == block);
}

TEST_F(Files, PermissionsReadAndWriteTheMode) {
    fw::FolderItem f = Item("sub/file.txt");
    // The mode is set to a known value first; the 16-byte permissions block carries it at offset
    // 10.
    ASSERT_EQ(::chmod(f.Path().c_str(), 0644), 0);
    FSRef ref(f);
    fw::MemoryBlock p = ref.GetPermissions();
    ASSERT_EQ(p.Size(), 16);
    EXPECT_EQ(p.UShort(10), 0644);
    // The new mode is checked with stat, masked with 07777 to drop the file-type bits.
    p.UShort(10, 0600);
    EXPECT_EQ(ref.SetPermissions(p), 0);
    struct stat st {};
    ASSERT_EQ(::stat(f.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Copying from another item; a changed owner is refused.
    FSRef folder(Item("sub"));
    // CopyPermissions puts the folder's mode on the file, checked against the mode the folder's
    // own record reports.
    EXPECT_EQ(ref.CopyPermissions(&folder), 0);
    ASSERT_EQ(::stat(f.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, static_cast<unsigned>(folder.GetPermissions().UShort(10)));
    // Adding one to the 32-bit value at offset 0 makes SetPermissions refuse with -5000.
    p.ULong(0, p.ULong(0) + 1);
    EXPECT_EQ(ref.SetPermissions(p), -5000);
    EXPECT_EQ(ref.LastError(), -5000);
    // A null catalog info with a nonzero mask is answered 3, and LastError keeps it.
    EXPECT_EQ(ref.SetCatalogInfo(nullptr, 0x400), 3);
    EXPECT_EQ(ref.LastError(), 3);
}

TEST_F(Files, URLsConvertBetweenPathsReferencesAndFileObjects) {
    fw::FolderItem folder = Item("sub");
    // Built with true, the URL text for the folder ends in a slash.
    CFURL url(folder.AbsolutePath(), 0, true);
    EXPECT_TRUE(url.GetFolderItem() == folder);
    fw::Ref<CFString> text = url.GetString();
    EXPECT_EQ(text->Value().str(), "file://" + folder.AbsolutePath().str() + "/");
    EXPECT_EQ(text->GetRetainCount(), 2); // the URL's own and the wrapper's
    // After the wrapper is dropped the URL still answers its string, so releasing the wrapper
    // leaves the URL's own reference intact.
    text = nullptr;
    EXPECT_EQ(url.GetString()->Value().str(), "file://" + folder.AbsolutePath().str() + "/");

    CFURL missing(Item("nothing").AbsolutePath(), 0, false);
    // Asking a missing item for its FSRef gives nil without a beep; asking for its FolderItem
    // gives null and beeps once through the hook.
    EXPECT_TRUE(missing.GetFSRef().IsNil());
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(missing.GetFolderItem().IsNull());
    EXPECT_EQ(beeps, 1);

    FSRef ref(Item("sub/file.txt"));
    // A URL made from an FSRef converts back to the same item; assigning an existing folder
    // replaces it, and assigning a missing item throws FSRefException.
    CFURL fromRef(&ref);
    EXPECT_TRUE(static_cast<fw::FolderItem>(fromRef) == Item("sub/file.txt"));
    fromRef = folder;
    EXPECT_TRUE(fromRef.GetFolderItem() == folder);
    EXPECT_THROW(fromRef = Item("nothing"), FSRefException);
    // A null FSRef pointer and an empty path throw CFNilObjectException, while a null CFString
    // throws fw::NilObjectException.
    EXPECT_THROW(CFURL(static_cast<const FSRef*>(nullptr)), CFNilObjectException);
    EXPECT_THROW(CFURL(static_cast<const CFString*>(nullptr), 0, false), fw::NilObjectException);
    EXPECT_THROW(CFURL(fw::String(), 0, false), CFNilObjectException);
}

TEST_F(Files, ParentReferencesOfAWalkLastAsLongAsTheWalk) {
    fw::FolderItem file = Item("sub/file.txt");
    // Raw buffers handed straight to the macos functions: a record, catalog info, a name and a
    // spec, plus room for the parent record the walk fills.
    fw::MemoryBlock self(80), parent(80), cat(144), name(512), spec(70);
    ASSERT_EQ(macos::MakeFSRefForPath(file.Path(), self.data()), 0);
    const auto parentID = static_cast<fw::UInt32>(fw::volumes::PathID(file.Parent().Path()));
    {
        // Records filled for parents during this scope are valid only until it ends, which the
        // checks after the block rely on.
        macos::FSWalkScope walk;
        ASSERT_EQ(macos::FSGetCatalogInfo(self.data(), macos::kFSCatInfoParentDirID, cat.data(), name.data(),
                                          spec.data(), parent.data()),
                  0);
        // The record filled for the parent carries the tag "FSRw" at offset 24.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(parent.data() + 24), 4), "FSRw");
        // The folder the walk went through answers as a folder, with its own parent,
        // and with its real permissions when they are asked for.
        ASSERT_EQ(macos::FSGetCatalogInfo(parent.data(),
                                          macos::kFSCatInfoParentDirID | macos::kFSCatInfoPermissions,
                                          cat.data(), name.data(), nullptr, nullptr),
                  0);
        // Asked for catalog info, the parent record answers flags 0x10, the path-table id of sub
        // as its node id, and the temporary directory's id as its parent.
        EXPECT_EQ(cat.UShort(macos::catinfo::nodeFlags), 0x10);
        EXPECT_EQ(cat.ULong(macos::catinfo::nodeID), parentID);
        EXPECT_EQ(cat.ULong(macos::catinfo::parentDirID),
                  static_cast<fw::UInt32>(fw::volumes::PathID(file.Parent().Parent().Path())));
        struct stat st {};
        ASSERT_EQ(::stat(file.Parent().Path().c_str(), &st), 0);
        // The mode sits at offset 10 of the permissions part, the same offset GetPermissions uses.
        EXPECT_EQ(cat.UShort(macos::catinfo::permissions + 10), st.st_mode & 07777);
        EXPECT_EQ(name.UShort(0), 3); // "sub"
    }
    // After the walk, and in any later walk, the record names nothing.
    std::string path;
    // Once the scope has ended the record gives fnfErr, and opening a new walk scope does not
    // revive it.
    EXPECT_EQ(macos::PathOfFSRef(parent.data(), path), macos::fnfErr);
    macos::FSWalkScope later;
    EXPECT_EQ(macos::FSGetCatalogInfo(parent.data(), 0, cat.data(), nullptr, nullptr, nullptr),
              macos::fnfErr);
    // A made-up walk record for a folder the walk never went through is refused.
    fw::MemoryBlock forged = parent;
    // The copy's 32-bit value at offset 20 is replaced with the path id of sub/d, a path the walk
    // never went through.
    forged.ULong(20, static_cast<fw::UInt32>(fw::volumes::PathID(dir.filePath("sub/d").toStdString())));
    EXPECT_EQ(macos::PathOfFSRef(forged.data(), path), macos::fnfErr);
}

TEST_F(Files, TheRoadAnswersTheItemAsItIsNowAtEveryLookUp) {
    // Nothing learnt by one look-up outlives it: a folder replaced between two
    // look-ups is walked again.
    fw::FolderItem file = Item("sub/file.txt");
    // The file resolves, then sub is removed. The root still resolves and making a record for the
    // file throws. Once sub and the file are recreated, a new record resolves with no error.
    EXPECT_TRUE(FSRef(file).GetFolderItem() == file);
    ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
    EXPECT_TRUE(FSRef(Item("")).GetFolderItem() == Item(""));
    EXPECT_THROW(FSRef{file}, FSRefException);
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    QFile again(dir.filePath("sub/file.txt"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    FSRef fresh(file);
    EXPECT_TRUE(fresh.GetFolderItem() == file);
    EXPECT_EQ(fresh.LastError(), 0);
}
