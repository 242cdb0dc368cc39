/*
 * Checks the file helpers: whether a file reference points at something on disk, how extensions
 * are taken from names and references, how byte counts become short size texts, which text each
 * file-system error code gets and when it is shown, and which events revealing a file sends. Each
 * test builds its own files in a temporary folder or swaps a global hook, and puts the hook back
 * before it ends.
 */
#include "support/FileCommands.h"
#include "framework/core/MessageDialog.h"
#include "macos/AppleEvent.h"
#include "support/Documents.h"
#include "support/TextCatalog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

using fw::String;

TEST(FileCommands, FileIsOKAndExtensions) {
    QTemporaryDir dir;
    fw::FolderItem folder(dir.path().toStdString());
    fw::FolderItem file = folder.Child("IMG.PNG");
    EXPECT_FALSE(FileCommands::FileIsOK(fw::FolderItem()));
    EXPECT_FALSE(FileCommands::FileIsOK(file));
    // Taken from a reference, the extension comes back only once the file exists: the same
    // reference gives an empty text here and PNG after the write.
    EXPECT_EQ(FileCommands::ExtractExtension(file).str(), "");
    std::ofstream(file.AbsolutePath().str()) << "x";
    EXPECT_TRUE(FileCommands::FileIsOK(file));
    // A folder passes too, so the check is for existence, not for being a plain file.
    EXPECT_TRUE(FileCommands::FileIsOK(folder));
    EXPECT_EQ(FileCommands::ExtractExtension(file).str(), "PNG");
    file.Delete();
    EXPECT_FALSE(FileCommands::FileIsOK(file));

    struct Case {
        const char* name;
        const char* ext;
    };
    // Only the text after the last point counts. A leading point still gives an extension, and a
    // trailing point gives none. A nine-digit extension passes, but a ten-character one gives an
    // empty result.
    for (Case c : std::initializer_list<Case>{{"update.dmg", "dmg"},
                                              {"archive.tar.gz", "gz"},
                                              {".profile", "profile"},
                                              {"name.", ""},
                                              {"noext", ""},
                                              {"", ""},
                                              {"a.123456789", "123456789"},
                                              {"a.123456789a", ""},
                                              {"b.\xC3\xA9t\xC3\xA9t\xC3\xA9t\xC3\xA9t\xC3\xA9",
                                               "\xC3\xA9t\xC3\xA9t\xC3\xA9t\xC3\xA9t\xC3\xA9"}})
        EXPECT_EQ(FileCommands::ExtractExtension(String(c.name)).str(), c.ext) << c.name;
}

TEST(FileCommands, SizesAreCutNotRounded) {
    struct Case {
        double bytes;
        const char* text;
    };
    // Units step at 1024: below it plain bytes, then K with no decimals, then MB and GB with up to
    // two. Values are cut, not rounded, so 2047 / 1024 = 1.999 shows as 1 K and 1234567 / 1048576
    // = 1.177 shows as 1.17 MB.
    for (Case c : std::initializer_list<Case>{{0, "0 b"},
                                              {1023, "1023 b"},
                                              {1024, "1 K"},
                                              {1535, "1 K"},
                                              {2047, "1 K"},
                                              {1048576, "1 MB"},
                                              {1234567, "1.17 MB"},
                                              {1572864, "1.5 MB"},
                                              {1073741824, "1 GB"},
                                              {1073741824.0 * 2.999, "2.99 GB"}})
        EXPECT_EQ(FileCommands::FormatFileSize(c.bytes).str(), c.text) << c.bytes;
    // Trunc drops the digits past the given count and then any trailing zeros, so 7 with two
    // digits stays 7 and 2.5 with four stays 2.5.
    EXPECT_EQ(FileCommands::Trunc(2.999, 2).str(), "2.99");
    EXPECT_EQ(FileCommands::Trunc(2.999, 0).str(), "2");
    EXPECT_EQ(FileCommands::Trunc(7, 2).str(), "7");
    EXPECT_EQ(FileCommands::Trunc(2.5, 4).str(), "2.5");
}

TEST(FileCommands, ErrorTexts) {
    TextCatalog::Use("", "");
    // -35 and 101 share the not-found text, while 0 maps to an empty text rather than a generic
    // one.
    EXPECT_EQ(FileCommands::GetFileSystemError(-35), FileCommands::GetFileSystemError(101));
    EXPECT_EQ(FileCommands::GetFileSystemError(101).str(), "The file or folder could not be found");
    EXPECT_EQ(FileCommands::GetFileSystemError(-41), FileCommands::kFileError_NotEnoughMemory());
    EXPECT_EQ(FileCommands::GetFileSystemError(-37), FileCommands::kFileError_InvalidName());
    EXPECT_EQ(FileCommands::GetFileSystemError(0).str(), "");
    EXPECT_EQ(
        FileCommands::GetFileSystemError(-10).str(),
        "Make sure the folder you are copying the files to is on the same volume as the source folder.");

    // The scope records dialogs instead of showing them, so the three calls below can be counted.
    fw::ScriptedDialogs::Scope rec;
    FileCommands::DisplayError(102);
    FileCommands::DisplayError(-35); // system codes show nothing
    FileCommands::DisplayError(0);
    // Of 102, -35 and 0, only 102 leads to a dialog, and that dialog has a single OK button.
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].Main.str(),
              "You do not have permission to perform this action on the current file");
    EXPECT_EQ(rec->shown[0].Buttons, std::vector<String>{"OK"});
    // Reset keeps the catalog choice from reaching later tests.
    TextCatalog::Reset();
}

TEST(FileCommands, RevealSendsSelectThenActivate) {
    std::vector<std::string> sent;
    bool deliver = true;
    // The lambda stands in for delivery. It records the creator, class, ID and the name of the
    // item in the direct-object parameter, and its return value tells the sender whether delivery
    // worked. SetTransport hands back the previous transport.
    auto old = macos::AppleEvent::SetTransport([&](const macos::AppleEvent& e) {
        fw::FolderItem item = e.FolderItemParam("----");
        sent.push_back(e.Creator().str() + "/" + e.EventClass().str() + "/" + e.EventID().str() + ":" +
                       (item.IsNull() ? std::string() : item.Name().str()));
        return deliver;
    });
    QTemporaryDir dir;
    fw::FolderItem file = fw::FolderItem(dir.path().toStdString()).Child("report.pdf");
    FileCommands::RevealInFinder(fw::FolderItem());
    // A null reference and a reference to a file not on disk both end before any event is built.
    FileCommands::RevealInFinder(file); // missing: nothing sent
    EXPECT_TRUE(sent.empty());
    std::ofstream(file.AbsolutePath().str()) << "x";
    FileCommands::RevealInFinder(file);
    // The select event carries the file; the activation that follows carries no item.
    EXPECT_EQ(sent, (std::vector<std::string>{"MACS/misc/slct:report.pdf", "MACS/misc/actv:"}));
    sent.clear();
    deliver = false; // a failed select sends no activation
    FileCommands::RevealInFinder(file);
    EXPECT_EQ(sent.size(), 1u);
    // The old transport must be restored, because this lambda holds references to locals that die
    // with the test.
    macos::AppleEvent::SetTransport(old);
}

TEST(Documents, SharedFileTypes) {
    // Each call answers the same shared object, so the raw pointers compare equal.
    EXPECT_EQ(Documents::TEXT().get(), Documents::TEXT().get());
    EXPECT_EQ(Documents::TEXT()->Name().str(), "TEXT");
    EXPECT_EQ(Documents::TEXT()->Extensions().str(), "txt");
    EXPECT_EQ(Documents::image()->Extensions().str(), ".jpg;.jpeg;.gif;.png");
    EXPECT_EQ(Documents::image()->MacType().str(), "????");
}
