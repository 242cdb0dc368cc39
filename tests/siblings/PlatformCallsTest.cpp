// Finding the domain product by its desktop entry, and the words of an
// entry's Exec line.
#include "SiblingTestSupport.h"

#include "pluginkit/LaunchServicesMBS.h"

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
