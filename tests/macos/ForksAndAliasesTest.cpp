// Forks on a Linux file's one (data) fork, and aliases made, moved and resolved.
#include "platform/files/AliasData.h"
#include "platform/files/CarbonFileSystem.h"
#include "platform/files/FSRef.h"
#include "platform/files/ForkRef.h"

#include "framework/core/Encodings.h"
#include "macos/FileManager.h"
#include "macos/MemoryManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>

namespace {

// Each test gets its own temporary directory, removed with the fixture.
class Items : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Creates missing parent folders first, so nested names such as project/docs/report.pdf work.
    // The QFile closes at return, flushing the bytes before the caller reads them.
    fw::FolderItem Make(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return fw::FolderItem(fw::String(dir.filePath(name).toStdString()));
    }
    fw::FolderItem Folder(const QString& name) {
        QDir().mkpath(dir.filePath(name));
        return fw::FolderItem(fw::String(dir.filePath(name).toStdString()));
    }
    // Opens the data fork (the empty name) the way the File Manager does.
    std::unique_ptr<ForkRef> OpenDataFork(FSRef& ref, int permissions) {
        // The block's byte order is set to the host's so the accessors lay out fields the way
        // PBOpenForkSync reads them from the raw pointer.
        fw::MemoryBlock pb(macos::kFSForkIOParamSize);
        pb.LittleEndian(std::endian::native == std::endian::little);
        pb.Byte(macos::forkparam::permissions, permissions);
        // Only a pointer to the FSRef's bytes is stored, so ref must outlive the open call.
        macos::StorePointer(pb.data(), macos::forkparam::ref, ref.GetFSRefStruct()->data());
        EXPECT_EQ(macos::PBOpenForkSync(pb.data()), 0);
        // The fork reference number that PBOpenForkSync writes back becomes the ForkRef.
        return std::make_unique<ForkRef>(pb.Short(macos::forkparam::forkRefNum));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Items, TheResourceForkIsNamedButNeverFound) {
    // The resource fork's name converts to RESOURCE_FORK and leaves the class-wide LastError at 0.
    EXPECT_EQ(fw::ConvertEncoding(CarbonFileSystem::GetResForkName(), fw::Encodings::UTF8()).str(),
              "RESOURCE_FORK");
    EXPECT_EQ(CarbonFileSystem::LastError(), 0);
    FSRef ref(Make("a.txt", "data"));
    // Opening the resource fork gives null and deleting it gives errFSForkNotFound; the data fork
    // keeps its 4 bytes.
    EXPECT_EQ(ref.OpenResFork(false), nullptr);
    EXPECT_EQ(ref.LastError(), macos::errFSForkNotFound);
    EXPECT_EQ(ref.DeleteResourceFork(), macos::errFSForkNotFound);
    EXPECT_EQ(QFile(dir.filePath("a.txt")).size(), 4) << "the data is untouched";
    // A record from an empty block also gives null.
    FSRef empty(fw::MemoryBlock(0));
    EXPECT_EQ(empty.OpenResFork(true), nullptr);
}

TEST_F(Items, DataForkReadsByPositionAndWritesAtTheMark) {
    FSRef ref(Make("d.bin", "0123456789"));
    {
        // Opened with permission byte 1 the fork reads, but writing a null block returns 2.
        auto fork = OpenDataFork(ref, 1);
        EXPECT_EQ(fork->GetSize()->Int64Value(0), 10);
        fw::MemoryBlock buffer(100);
        // From offset 4 of the 10-byte fork, the 100-byte buffer receives 6 bytes, "456789"; reads
        // at offset 10 and 50 return 0 and set no error.
        EXPECT_EQ(fork->ReadData(4, &buffer), 6) << "cut at the end";
        EXPECT_EQ(buffer.StringValue(0, 6).str(), "456789");
        EXPECT_EQ(fork->ReadData(10, &buffer), 0);
        EXPECT_EQ(fork->ReadData(50, &buffer), 0);
        EXPECT_EQ(fork->LastError(), 0);
        EXPECT_EQ(fork->WriteData(nullptr), 2);
        EXPECT_EQ(fork->LastError(), 2);
    }
    {
        // With permission byte 2 each write lands at the current mark: "ab" at 0, then at 2, so
        // "0123" becomes "abab" and the length stays 10.
        auto fork = OpenDataFork(ref, 2);
        fw::MemoryBlock ab = fw::MemoryBlock::FromString("ab");
        EXPECT_EQ(fork->WriteData(&ab), 0);
        EXPECT_EQ(fork->WriteData(&ab), 0);
    }
    QFile f(dir.filePath("d.bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abab456789"));
    // Closing a ForkRef whose number is 0 records no error.
    ForkRef none(0);
    none.Destructor();
    EXPECT_EQ(none.LastError(), 0) << "nothing to close";
}

TEST_F(Items, AliasesResolveAbsoluteRelativeAndAfterAMove) {
    fw::FolderItem base = Folder("project");
    FSRef target(Make("project/docs/report.pdf", "pdf"));
    FSRef from(base);

    // A null base gives an alias resolved by absolute path; on success Resolve sets changed to
    // false.
    auto minimal = target.GetAlias(nullptr);
    bool changed = true;
    fw::Ref<FSRef> found = minimal->Resolve(changed);
    ASSERT_TRUE(found);
    EXPECT_FALSE(changed);
    EXPECT_EQ(found->GetFolderItem().AbsolutePath().str(),
              dir.filePath("project/docs/report.pdf").toStdString());

    auto relative = target.GetAlias(&from);
    // The copy rebuilt from GetData has its own handle. After project is renamed to moved,
    // resolving relative to moved finds moved/docs/report.pdf.
    AliasData copy(relative->GetData());
    EXPECT_NE(copy.Handle(), relative->Handle());
    ASSERT_TRUE(QDir(dir.path()).rename("project", "moved"));
    FSRef movedBase(fw::FolderItem(fw::String(dir.filePath("moved").toStdString())));
    changed = true;
    found = copy.Resolve(&movedBase, changed);
    ASSERT_TRUE(found);
    EXPECT_FALSE(changed);
    EXPECT_EQ(found->GetFolderItem().AbsolutePath().str(),
              dir.filePath("moved/docs/report.pdf").toStdString());

    changed = true;
    // The absolute alias now fails with fnfErr, and changed stays true.
    EXPECT_EQ(minimal->Resolve(changed), nullptr) << "the absolute path is gone";
    EXPECT_EQ(minimal->LastError(), macos::fnfErr);
    EXPECT_TRUE(changed) << "a failed resolution leaves the flag alone";
}

TEST_F(Items, BrokenAliasesAnswerErrors) {
    bool changed = false;
    // An AliasData built from 0 resolves to null with error 2 and gives empty data.
    AliasData none(0);
    EXPECT_EQ(none.Resolve(changed), nullptr);
    EXPECT_EQ(none.LastError(), 2);
    EXPECT_EQ(none.GetData().str(), "");
    FSRef target(Make("t.txt", "t"));
    auto alias = target.GetAlias(nullptr);
    // Resolving with a null base also answers 2.
    EXPECT_EQ(alias->Resolve(nullptr, changed), nullptr);
    EXPECT_EQ(alias->LastError(), 2);
    // A bare tag, the tag with four trailing bytes, unrelated text and the empty string each fail
    // with a nonzero error.
    for (const std::string& garbage :
         {std::string("RVAl"), std::string("RVAl\xff\xff\xff\x7f", 8), std::string("junk"), std::string()}) {
        AliasData bad{fw::String(garbage)};
        EXPECT_EQ(bad.Resolve(changed), nullptr);
        EXPECT_NE(bad.LastError(), 0);
    }
    // A null FSRef pointer in the constructor throws fw::NilObjectException.
    EXPECT_THROW(AliasData(static_cast<const FSRef*>(nullptr), nullptr), fw::NilObjectException);
}
