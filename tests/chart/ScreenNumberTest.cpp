// Which screen holds a window, on two screens side by side: the offscreen
// platform is given its screens by a configuration file before the
// application starts.
#include "chart/geometry/RotateModules.h"
#include "framework/gui/Screen.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Screen 0 at (0, 0) 1440 x 900, screen 1 at (1440, 0) 1280 x 1024.
const char* kScreens = R"({"screens": [
  {"name": "main", "x": 0, "y": 0, "width": 1440, "height": 900},
  {"name": "side", "x": 1440, "y": 0, "width": 1280, "height": 1024}
]})";

TEST(ScreenOfAWindow, TwoScreensSideBySide) {
    ASSERT_EQ(fw::ScreenCount(), 2) << "the offscreen platform did not take the screen file";
    EXPECT_EQ(fw::Screen(0).Left(), 0);
    EXPECT_EQ(fw::Screen(0).Width(), 1440);
    EXPECT_EQ(fw::Screen(1).Left(), 1440);
    EXPECT_EQ(fw::Screen(1).Height(), 1024);

    EXPECT_EQ(RotateModules::RedarEdaGetWindowScreenNumber(nullptr), 0);
    const struct {
        int left, top, screen;
    } cases[] = {
        {0, 0, 0},       {1440, 0, 0},    // on the shared border: the lower index
        {1441, 0, 1},    {1441, 1000, 1}, // below screen 0's bottom, still on screen 1
        {2720, 1024, 1},                  // screen 1's far corner: both bounds inclusive
        {1500, -5, 0},                    // above both: no screen holds it
        {100, 950, 0},                    // below screen 0 only
        {2800, 10, 0},                    // right of both
    };
    auto* w = fw::Window::New<fw::Window>();
    for (const auto& c : cases) {
        w->Left(c.left);
        w->Top(c.top);
        ASSERT_EQ(w->Left(), c.left);
        ASSERT_EQ(w->Top(), c.top);
        EXPECT_EQ(RotateModules::RedarEdaGetWindowScreenNumber(w), c.screen) << c.left << "," << c.top;
    }
    w->CloseNow();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    const std::string file = dir.filePath("screens.json").toStdString();
    std::ofstream(file) << kScreens;
    // The command line's platform wins over QT_QPA_PLATFORM.
    std::string platform = "offscreen:configfile=" + file;
    std::vector<char*> args{argv[0], const_cast<char*>("-platform"), platform.data(), nullptr};
    int n = 3;
    QApplication app(n, args.data());
    return RUN_ALL_TESTS();
}
