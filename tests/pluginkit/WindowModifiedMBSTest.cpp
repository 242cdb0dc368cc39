// The window's modified mark.
#include "pluginkit/WindowModifiedMBS.h"
#include "../framework/gui/GuiTestSupport.h"
#include "framework/gui/Window.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
class Host : public fw::Window {
public:
    // Hidden, so the test never puts a window on screen.
    Host() { Visible(false); }
};
} // namespace

TEST(WindowModifiedMBSTest, MarkTogglesAndTheTitleReadsUnchanged) {
    if (!QCoreApplication::instance()) guitest::EnsureApp();
    auto* w = fw::Window::New<Host>();
    // The title contains Qt's "[*]" placeholder, and the title checks show that ModifiedMBS
    // changes only the window-modified flag and never the title text.
    w->Title("Report [*] 1");
    EXPECT_FALSE(pluginkit::ModifiedMBS(*w));
    pluginkit::ModifiedMBS(*w, true);
    EXPECT_TRUE(pluginkit::ModifiedMBS(*w));
    EXPECT_TRUE(w->Widget()->isWindowModified());
    EXPECT_EQ(w->Title(), "Report [*] 1");
    pluginkit::ModifiedMBS(*w, false);
    EXPECT_FALSE(pluginkit::ModifiedMBS(*w));

    // A window without a title takes the mark too.
    auto* untitled = fw::Window::New<Host>();
    // A window whose title has no placeholder still records the flag, and its title stays empty.
    pluginkit::ModifiedMBS(*untitled, true);
    EXPECT_TRUE(pluginkit::ModifiedMBS(*untitled));
    EXPECT_EQ(untitled->Title(), "");
    w->CloseNow();
    untitled->CloseNow();
    // The windows are closed and pending events are processed before the test ends, so nothing is
    // left for later tests.
    guitest::Flush();
}
