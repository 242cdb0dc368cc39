// Finding the domain product by its desktop entry, the words of an entry's
// Exec line, and thumbnails decoded at their reduced size.
#include "SiblingTestSupport.h"

#include "controls/mGraphics.h"
#include "framework/gui/Picture.h"
#include "pluginkit/LaunchServicesMBS.h"
#include "pluginkit/ThumbnailMBS.h"

using namespace siblingtest;

namespace {

TEST(DesktopExec, SplitsWordsResolvesQuotingAndDropsFieldCodes) {
    using V = std::vector<std::string>;
    const std::vector<std::pair<std::string, V>> cases{
        {"sitelore", V{"sitelore"}},
        {"sitelore %U", V{"sitelore"}},
        {"\"/opt/My Apps/sitelore\" --new %f", V{"/opt/My Apps/sitelore", "--new"}},
        {"\"/opt/a \\\"b\\\"\"", V{"/opt/a \"b\""}},
        {"run 100%%", V{"run", "100%"}},
        {"  spaced\t out  ", V{"spaced", "out"}},
        {"", V{}},
        {"%F", V{}},
    };
    for (const auto& [exec, words] : cases)
        EXPECT_EQ(pluginkit::SplitDesktopExec(exec), words) << exec;
}

TEST(DesktopEntryLookup, FindsTheEntrysProgram) {
    DataHome home;
    const std::string apps = home.Path() + "/applications";
    const std::string entry = apps + "/com.brannicware.sitelore.desktop";
    auto find = [] {
        return pluginkit::LaunchServicesFindApplicationForInfoMBS("", "com.brannicware.sitelore", "");
    };
    EXPECT_TRUE(find().IsNull());

    // A bare program name is looked up on the search path.
    DataHome::WriteFile(entry, "[Desktop Entry]\nName=Sitelore\nExec=sh -c true\n");
    const fw::FolderItem sh = find();
    ASSERT_FALSE(sh.IsNull());
    EXPECT_TRUE(sh.Exists());
    EXPECT_EQ(std::filesystem::path(sh.AbsolutePath().str()).filename(), "sh");

    // Exec of another group does not count; a hidden entry is no application.
    DataHome::WriteFile(entry, "[Desktop Action New]\nExec=/bin/sh\n[Desktop Entry]\nName=Sitelore\n");
    EXPECT_TRUE(find().IsNull());
    DataHome::WriteFile(entry, "[Desktop Entry]\nExec=/bin/sh\nHidden=true\n");
    EXPECT_TRUE(find().IsNull());
    DataHome::WriteFile(entry, "[Desktop Entry]\nExec=no-such-program-anywhere\n");
    EXPECT_TRUE(find().IsNull());

    // An identifier never reaches outside the application folders.
    EXPECT_TRUE(
        pluginkit::LaunchServicesFindApplicationForInfoMBS("", "../applications/com.brannicware.sitelore", "")
            .IsNull());
    EXPECT_FALSE(pluginkit::LaunchApplicationMBS(fw::FolderItem()));
}

} // namespace

namespace {

std::string Bytes(const std::string& base64) {
    return QByteArray::fromBase64(QByteArray::fromStdString(base64)).toStdString();
}

// The JPEG with other dimensions written into its frame header.
std::string WithSize(std::string jpeg, int width, int height) {
    const size_t sof = jpeg.find("\xFF\xC0");
    if (sof == std::string::npos) return {};
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

TEST(Thumbnails, DecodedAtTheReducedSizeOrNotAtAll) {
    EnsureApp();
    const std::string big = Bytes(JpegBase64(640, 480));
    auto fitted = pluginkit::StringtoThumbnailMBS(big, 150, 80);
    ASSERT_TRUE(fitted);
    auto whole = fw::Picture::FromData(big);
    auto reduced = mGraphics::ScaleAspectRatio(whole, 150, 80);
    EXPECT_EQ(fitted->Width(), reduced->Width());
    EXPECT_EQ(fitted->Height(), reduced->Height());
    EXPECT_EQ(mGraphics::ScaleAspectRatio(fitted, 150, 80), fitted); // nothing left to reduce

    auto small = pluginkit::StringtoThumbnailMBS(Bytes(JpegBase64(64, 48)), 150, 80);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 64); // never enlarged
    EXPECT_EQ(small->Height(), 48);

    const std::string huge = WithSize(big, 60000, 60000);
    ASSERT_FALSE(huge.empty());
    for (const std::string& bad : {std::string(), std::string("not a picture"), big.substr(0, 20), huge})
        EXPECT_FALSE(pluginkit::StringtoThumbnailMBS(bad, 150, 80)) << bad.size();
}

} // namespace
