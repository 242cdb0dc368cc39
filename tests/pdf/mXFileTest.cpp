// File Manager routines of the font code: references, fork names, and the
// copy into a resource fork that Linux files do not have.
#include "pdf/fonts/mXFile.h"

#include "framework/core/Encodings.h"
#include "macos/FileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>

namespace {

// The path lies inside the temporary folder; the file need not exist.
fw::FolderItem Item(const QTemporaryDir& dir, const char* name) {
    return fw::FolderItem(fw::String(dir.filePath(name).toStdString()));
}

// Opens the data fork (empty name) for writing, as the fork calls do.
fw::Integer OpenDataFork(const fw::MemoryBlock& ref) {
    // Sets write permission (2) and the ref, and leaves the fork name empty. Byte order follows
    // the host, so Short reads back forkRefNum in the order the open call stored it.
    fw::MemoryBlock pb(macos::kFSForkIOParamSize);
    pb.LittleEndian(std::endian::native == std::endian::little);
    pb.Byte(macos::forkparam::permissions, 2);
    macos::StorePointer(pb.data(), macos::forkparam::ref, ref.data());
    EXPECT_EQ(macos::PBOpenForkSync(pb.data()), 0);
    return pb.Short(macos::forkparam::forkRefNum);
}

} // namespace

// A file that exists gives a ref of kFSRefSize bytes with LastError 0, and volume plus folder ID
// also give one. An absent file or an empty item sets error 2. Volume -1 sets some nonzero error.
TEST(mXFile, ReferencesOfItemsAndTheirFolders) {
    QTemporaryDir dir;
    QFile(dir.filePath("font.dfont")).open(QIODevice::WriteOnly);
    fw::FolderItem font = Item(dir, "font.dfont");
    std::optional<fw::MemoryBlock> ref = mXFile::XFile_GetFSRef(font);
    ASSERT_TRUE(ref);
    EXPECT_EQ(mXFile::LastError(), 0);
    EXPECT_EQ(ref->Size(), macos::kFSRefSize);
    EXPECT_TRUE(mXFile::XFile_GetFSRef(font.MacVRefNum(), font.MacDirID()));

    EXPECT_FALSE(mXFile::XFile_GetFSRef(Item(dir, "missing.dfont")));
    EXPECT_EQ(mXFile::LastError(), 2);
    EXPECT_FALSE(mXFile::XFile_GetFSRef(fw::FolderItem()));
    EXPECT_EQ(mXFile::LastError(), 2);
    EXPECT_FALSE(mXFile::XFile_GetFSRef(-1, 999999));
    EXPECT_NE(mXFile::LastError(), 0);
}

// The source holds 25000 bytes of 'x'.
TEST(mXFile, ForkNameWritesAndTheCopyThatCannotBe) {
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("source.dfont"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(25000, 'x'));
    }
    // The fork name is compared after conversion to UTF-8.
    EXPECT_EQ(fw::ConvertEncoding(mXFile::XFile_GetResForkName(), fw::Encodings::UTF8()).str(),
              "RESOURCE_FORK");

    // Writes land at the fork's mark, one after another.
    QFile(dir.filePath("target")).open(QIODevice::WriteOnly);
    std::optional<fw::MemoryBlock> target = mXFile::XFile_GetFSRef(Item(dir, "target"));
    ASSERT_TRUE(target);
    // The fork is the data fork of target, opened for writing by OpenDataFork.
    fw::Integer fork = OpenDataFork(*target);
    EXPECT_EQ(mXFile::XFile_WriteToResFork(fork, "ab"), 0);
    EXPECT_EQ(mXFile::XFile_WriteToResFork(fork, "cd"), 0);
    EXPECT_EQ(macos::FSCloseFork(fork), 0);
    QFile written(dir.filePath("target"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("abcd"));
    // After FSCloseFork the same fork number no longer accepts writes.
    EXPECT_NE(mXFile::XFile_WriteToResFork(fork, "ef"), 0) << "a closed fork takes nothing";

    // Opening the resource fork returns 0 both when the fork is absent and when no ref is given;
    // only LastError tells the two apart.
    EXPECT_EQ(mXFile::XFile_OpenResFork(target, true), 0);
    EXPECT_EQ(mXFile::LastError(), macos::errFSForkNotFound);
    EXPECT_EQ(mXFile::XFile_OpenResFork(std::nullopt, false), 0);
    EXPECT_EQ(mXFile::LastError(), 2);

    fw::FolderItem copy = Item(dir, "copy.rsrc");
    EXPECT_FALSE(mXFile::XFile_CopyDataForkToResourceFork(Item(dir, "source.dfont"), copy, 10000));
    EXPECT_EQ(mXFile::LastError(), macos::errFSForkNotFound);
    EXPECT_TRUE(copy.Exists()) << "the destination is made before the fork is asked for";
    // An absent source sets error 2 instead of errFSForkNotFound.
    EXPECT_FALSE(mXFile::XFile_CopyDataForkToResourceFork(Item(dir, "none"), copy, 10000));
    EXPECT_EQ(mXFile::LastError(), 2);
}
