/*
 * Tests file streams. TextOutputStream and AtomicFile write to a separate file and replace the
 * target only when writing ends, while TextInputStream and BinaryStream read back. EntriesIn
 * counts a folder's entries to show that no temporary file is left behind, and ModeOf reads a
 * file's permission bits. Other checks cover error codes on failed creation, line ends, byte order
 * and writes on a read-only stream.
 */
#include "TempFolder.h"

#include "framework/files/AtomicFile.h"
#include "framework/files/BinaryStream.h"
#include "framework/files/FileError.h"
#include "framework/files/TextInputStream.h"
#include "framework/files/TextOutputStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

using namespace fw;

namespace {

int EntriesIn(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

mode_t ModeOf(const FolderItem& f) {
    struct stat st {};
    ::stat(f.Path().c_str(), &st);
    return st.st_mode & 0777;
}

} // namespace

TEST(TextOutputStream, ReplacesTheFileOnlyWhenClosed) {
    TempFolder t;
    FolderItem f = t.item.Child("prefs.xml");
    {
        auto out = f.CreateTextFile();
        out->WriteLine("old");
    }
    // Until Close, readers still see the old contents; the mode 0600 is applied to the
    // replacement.
    auto out = TextOutputStream::Create(f, 0600);
    ASSERT_TRUE(out);
    out->Write("new text");
    EXPECT_EQ(f.OpenAsTextFile()->ReadAll(), String("old\n")); // still the previous file
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(f.OpenAsTextFile()->ReadAll(), String("new text"));
    EXPECT_EQ(ModeOf(f), 0600u);
    EXPECT_EQ(EntriesIn(t.path), 1); // no temporary file left behind
}

// Pieces smaller and larger than the write buffer, and ones that fill it
// exactly, arrive whole and in order.
TEST(AtomicFile, KeepsTheOrderOfPiecesOfAnySize) {
    TempFolder t;
    const std::string path = t.item.Child("out.bin").Path();
    AtomicFile file;
    ASSERT_TRUE(file.Open(path));
    std::string expected;
    char next = 'a';
    // The sizes include 0, one just under 65536, exactly 65536, and pieces well below and well
    // above it.
    for (size_t size : {size_t{5}, size_t{70000}, size_t{0}, size_t{10}, size_t{65526}, size_t{65536},
                        size_t{1}, size_t{200000}, size_t{3}}) {
        std::string piece(size, next);
        // Marker letters every 997 bytes make a misplaced or repeated chunk differ from the
        // expected text.
        for (size_t i = 0; i < piece.size(); i += 997)
            piece[i] = static_cast<char>('A' + i % 26);
        next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        ASSERT_TRUE(file.Write(piece));
        expected += piece;
    }
    ASSERT_TRUE(file.Commit());
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str().size(), expected.size());
    // Compared with ==, so a failure does not print strings hundreds of kilobytes long.
    EXPECT_TRUE(read.str() == expected);
}

TEST(TextOutputStream, AnExceptionWhileWritingKeepsThePreviousFile) {
    TempFolder t;
    FolderItem f = t.item.Child("export.csv");
    // This stream is destroyed at the end of the statement without Close, and its text is still
    // kept.
    f.CreateTextFile()->Write("complete");
    try {
        // This stream is destroyed while the exception unwinds; the test expects its half-written
        // text discarded and complete kept.
        auto out = f.CreateTextFile();
        out->Write("half");
        throw std::runtime_error("crash in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(f.OpenAsTextFile()->ReadAll(), String("complete"));
    EXPECT_EQ(EntriesIn(t.path), 1);
}

TEST(TextOutputStream, ReportsWhyAFileCannotBeCreated) {
    TempFolder t;
    FolderItem inMissing = t.item.Child("none").Child("a.txt");
    EXPECT_EQ(inMissing.CreateTextFile(), nullptr);
    EXPECT_EQ(inMissing.LastErrorCode(), kFileErrorDestinationMissing);
    FolderItem onFolder = t.item;
    // Creating a text file at a folder's path is refused with kFileErrorInvalidName.
    EXPECT_EQ(onFolder.CreateTextFile(), nullptr);
    EXPECT_EQ(onFolder.LastErrorCode(), kFileErrorInvalidName);

    std::string ro = UnwritableFolder(t);
    // UnwritableFolder returns an empty path when no such folder can be found, and the check is
    // then skipped.
    if (ro.empty()) GTEST_SKIP() << "no folder is read-only for this user";
    FolderItem denied = FolderItem(String(ro)).Child("a.txt");
    EXPECT_EQ(denied.CreateTextFile(), nullptr);
    EXPECT_EQ(denied.LastErrorCode(), kFileErrorAccessDenied);
}

TEST(TextOutputStream, AppendsInPlace) {
    TempFolder t;
    FolderItem f = t.item.Child("log.txt");
    // Each call adds to the end of the file instead of replacing it.
    f.AppendToTextFile()->WriteLine("one");
    f.AppendToTextFile()->WriteLine("two");
    EXPECT_EQ(f.OpenAsTextFile()->ReadAll(), String("one\ntwo\n"));
}

TEST(TextInputStream, ReadsLinesWithAnyLineEnd) {
    // CR, LF and CRLF each end one line; after d, the CRLF ends d and the lone CR that follows
    // ends an empty line.
    TextInputStream in("a\rb\nc\r\nd\r\n\re");
    std::vector<std::string> lines;
    while (!in.EndOfFile())
        lines.push_back(in.ReadLine().str());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    in.PositionB(0);
    EXPECT_EQ(in.ReadLine(), String("a"));
    // ReadAll without an encoding marks the text with none; when an encoding is given, it is set
    // on the result.
    EXPECT_EQ(in.ReadAll().EncodingCode(), String::kEncodingNone);
    in.PositionB(0);
    EXPECT_EQ(in.ReadAll(String::kEncodingUTF8).EncodingCode(), String::kEncodingUTF8);
}

TEST(TextInputStream, MissingFileGivesNilAndCode) {
    TempFolder t;
    FolderItem f = t.item.Child("absent.txt");
    EXPECT_EQ(f.OpenAsTextFile(), nullptr);
    EXPECT_EQ(f.LastErrorCode(), kFileErrorNotFound);
}

TEST(BinaryStream, TypedValuesInBothByteOrders) {
    TempFolder t;
    FolderItem f = t.item.Child("data.bin");
    {
        auto out = f.CreateBinaryFile("");
        ASSERT_TRUE(out);
        // Streams start big-endian, so this writes the bytes 01 02 03 04; the values after
        // LittleEndian(true) are little-endian.
        out->WriteUInt32(0x01020304);
        out->LittleEndian(true);
        out->WriteUInt16(0x0A0B);
        out->WriteDouble(2.5);
        out->Write(String("xyz"));
        EXPECT_TRUE(out->Close());
    }
    auto in = f.OpenAsBinaryFile(false);
    ASSERT_TRUE(in);
    // 4 + 2 + 8 + 3 = 17 bytes, since a double takes 8.
    EXPECT_EQ(in->Length(), 4 + 2 + 8 + 3);
    EXPECT_EQ(in->Read(4), String("\x01\x02\x03\x04"));
    in->Position(0);
    EXPECT_EQ(in->ReadUInt32(), 0x01020304u);
    in->LittleEndian(true);
    EXPECT_EQ(in->ReadUInt16(), 0x0A0B);
    EXPECT_EQ(in->ReadDouble(), 2.5);
    // Asked for 100 bytes, Read returns only the 3 that are left.
    EXPECT_EQ(in->Read(100), String("xyz"));
    EXPECT_TRUE(in->EndOfFile());
    EXPECT_FALSE(in->ReadError());
}

TEST(BinaryStream, UpdatesInPlaceAndRefusesWritesWhenReadOnly) {
    TempFolder t;
    FolderItem f = t.item.Child("data.bin");
    f.CreateBinaryFile()->Write(String("abcdef"));
    // Opened for writing, the stream overwrites bytes at the position without truncating: abcdef
    // becomes abXYef.
    auto rw = f.OpenAsBinaryFile(true);
    rw->Position(2);
    rw->Write(String("XY"));
    rw->Close();
    auto ro = f.OpenAsBinaryFile(false);
    EXPECT_EQ(ro->Read(6), String("abXYef"));
    // A write on a stream opened read-only fails and sets WriteError.
    ro->Write(String("no"));
    EXPECT_TRUE(ro->WriteError());
}
