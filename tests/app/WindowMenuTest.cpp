// The Window menu: entries of open document windows, their titles and check
// marks, the menu's Zoom and Minimize, and Bring All To Front.
#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "app/MenuItemAccessors.h"
#include "app/WindowMenuItem.h"
#include "app/WindowMenuManager.h"
#include "app/WindowMenuWindow.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuDispatcher.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A WindowMenuWindow with a fixed 300 x 200 frame at 40,60, whose zoom and minimize buttons come
// from the constructor. It counts its Event_Open and Event_EnableMenuItems calls so tests can see
// that the base class raised them. Each override calls the base first, so its behaviour is kept.
class DocWindow : public WindowMenuWindow {
public:
    explicit DocWindow(const char* title = "Doc", bool zoomBox = true, bool minimizeBox = true) {
        Title(title);
        MaximizeButton(zoomBox);
        MinimizeButton(minimizeBox);
        Left(40);
        Top(60);
        Width(300);
        Height(200);
    }
    int opened = 0;
    int enabled = 0;

protected:
    void Event_Open() override {
        WindowMenuWindow::Event_Open();
        ++opened;
    }
    void Event_EnableMenuItems() override {
        WindowMenuWindow::Event_EnableMenuItems();
        ++enabled;
    }
};

// It does not derive from WindowMenuWindow, so it stands for a front window that has no Window
// menu entry of its own.
class PlainWindow : public fw::Window {
public:
    PlainWindow() { Title("Panel"); }
};

class WindowMenuTest : public ::testing::Test {
protected:
    // Releasing MenuBar1 before the new Application is made gives each test a fresh menu bar, so
    // no entries from an earlier test remain.
    void SetUp() override {
        apptest::EnsureQApp();
        MenuBar1::Release();
        app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
    }
    void TearDown() override {
        // Counting down keeps the indexes still to be visited valid if CloseNow takes windows out
        // of the list.
        for (fw::Integer i = fw::Window::WindowCount() - 1; i >= 0; --i)
            fw::Window::WindowAt(i)->CloseNow();
        // Queued events run while the Application still exists, and only then is it destroyed and
        // the menu bar released.
        apptest::Flush();
        app.reset();
        MenuBar1::Release();
    }

    // Entries after the designed items, as "title*" when checked.
    std::vector<std::string> Entries() {
        // Only items that cast to WindowMenuItem are listed; the other items are skipped by the
        // null check.
        std::vector<std::string> out;
        auto menu = WindowMenu();
        for (fw::Integer i = 0; i < menu->Count(); ++i) {
            auto e = std::dynamic_pointer_cast<WindowMenuItem>(menu->Item(i));
            if (!e) continue;
            out.push_back(e->Text().str() + (e->Checked() ? "*" : ""));
        }
        return out;
    }
    // fromEnd 0 is the last item. With windows A, B and C just opened, Entry(2) is A's entry. The
    // result is null when that item is not a WindowMenuItem, and the index is not checked.
    std::shared_ptr<WindowMenuItem> Entry(fw::Integer fromEnd) {
        auto menu = WindowMenu();
        return std::dynamic_pointer_cast<WindowMenuItem>(menu->Item(menu->Count() - 1 - fromEnd));
    }
    // WindowAt(0) is the front window, so the wait ends once Qt's activation has reached the
    // window list.
    void Activate(fw::Window* w) {
        w->Show();
        QApplication::setActiveWindow(w->Widget());
        apptest::WaitFor([&] { return fw::Window::WindowAt(0) == w; });
    }
    std::unique_ptr<fw::Application> app;
};

// New raises Event_Open exactly once, and the new window's entry follows the "Untitled" entry.
TEST_F(WindowMenuTest, OpeningAddsAnEntryAndRaisesOpenToTheSubclass) {
    auto* a = fw::Window::New<DocWindow>("Alpha");
    EXPECT_EQ(a->opened, 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Untitled", "Alpha"}));
    fw::MenuDispatcher::RunEnablePass();
    auto menu = WindowMenu();
    EXPECT_EQ(menu->Item(menu->Count() - 2)->Name().str(), "UntitledItem2");
}

TEST_F(WindowMenuTest, EntriesFollowTitlesAndCheckTheFrontWindowOnly) {
    auto* a = fw::Window::New<DocWindow>("Same");
    auto* b = fw::Window::New<DocWindow>("Same");
    Activate(a);
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Same*", "Same"}));

    // A new title reaches the entry only at the next enable pass.
    b->Title("Renamed");
    Activate(b);
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Same", "Renamed*"}));

    // A window of another class in front: no entry is checked.
    auto* panel = fw::Window::New<PlainWindow>();
    Activate(panel);
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Same", "Renamed"}));

    // Choosing an entry brings its own window forward, even with equal titles.
    EXPECT_FALSE(fw::MenuDispatcher::Choose(*Entry(1)));
    QApplication::setActiveWindow(a->Widget());
    EXPECT_TRUE(apptest::WaitFor([&] { return fw::Window::WindowAt(0) == a; }));
    EXPECT_TRUE(a->Widget()->isVisible());
}

TEST_F(WindowMenuTest, ClosedWindowsLoseTheirEntriesAtTheNextUpdate) {
    auto* a = fw::Window::New<DocWindow>("A");
    auto* b = fw::Window::New<DocWindow>("B");
    auto* c = fw::Window::New<DocWindow>("C");
    // The entry is held before A closes, so it outlives its removal from the menu.
    auto entryA = Entry(2);
    a->Close();
    b->Close();
    // Entries of closed windows go, even two next to each other.
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"C*"}));
    // A gone entry never brings a window back.
    EXPECT_FALSE(entryA->LinkedWindow());
    EXPECT_FALSE(fw::MenuDispatcher::Choose(*entryA));
    apptest::Flush();
    // After the flush only c remains, which shows that choosing the gone entry opened nothing.
    EXPECT_EQ(fw::Window::WindowCount(), 1);
    EXPECT_EQ(fw::Window::WindowAt(0), c);
}

TEST_F(WindowMenuTest, FrontDocumentWindowEnablesMinimizeAndZoomByItsZoomBox) {
    // Built with zoomBox false: Minimize stays enabled but Zoom is disabled. The enabled count
    // shows that the pass reached the window's own handler.
    auto* plain = fw::Window::New<DocWindow>("NoZoom", false);
    Activate(plain);
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_TRUE(WindowMinimize()->Enabled());
    EXPECT_FALSE(WindowZoom()->Enabled());
    EXPECT_GE(plain->enabled, 1);
    auto* zoomable = fw::Window::New<DocWindow>("Zoom", true);
    Activate(zoomable);
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_TRUE(WindowZoom()->Enabled());
}

TEST_F(WindowMenuTest, TwoMenuZoomsReturnToTheFrameBefore) {
    auto* w = fw::Window::New<DocWindow>("Z");
    Activate(w);
    // The frame is 40,60,300,200 from the DocWindow constructor, unless the window system moved
    // the window when it was shown.
    const int left = w->Left(), top = w->Top(), width = w->Width(), height = w->Height();
    // Through the menu command: the window's handler answers False, so the
    // command goes on and finds no other taker.
    EXPECT_FALSE(fw::MenuDispatcher::Dispatch(*WindowZoom()));
    // The first zoom saves the frame into the Old fields before maximizing. The second zoom
    // restores those exact values.
    EXPECT_TRUE(w->IsZoomed);
    EXPECT_EQ(w->OldLeft, left);
    EXPECT_EQ(w->OldTop, top);
    EXPECT_EQ(w->OldWidth, width);
    EXPECT_EQ(w->OldHeight, height);
    EXPECT_TRUE(apptest::WaitFor([&] { return w->Widget()->isMaximized(); }));
    fw::MenuDispatcher::Dispatch(*WindowZoom());
    EXPECT_FALSE(w->IsZoomed);
    EXPECT_TRUE(apptest::WaitFor([&] { return !w->Widget()->isMaximized(); }));
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
}

TEST_F(WindowMenuTest, ZoomAfterTheUserResizedKeepsTheNewFrame) {
    auto* w = fw::Window::New<DocWindow>("Z");
    Activate(w);
    w->Width(420);
    w->Height(310);
    // Zoom saves the frame as it is at that moment, so the Old fields hold 420 x 310 and not the
    // constructor's 300 x 200.
    WindowMenuManager::Zoom(w);
    EXPECT_EQ(w->OldWidth, 420);
    EXPECT_EQ(w->OldHeight, 310);
}

TEST_F(WindowMenuTest, MinimizeActsOnlyWithAMinimizeButtonAndKeepsZoomState) {
    auto* fixed = fw::Window::New<DocWindow>("Fixed", true, false);
    Activate(fixed);
    // The zoom state is set by hand to check that a refused Minimize leaves it alone.
    fixed->IsZoomed = true;
    fixed->OldWidth = 77;
    EXPECT_FALSE(fw::MenuDispatcher::Dispatch(*WindowMinimize()));
    apptest::Flush();
    EXPECT_FALSE(fixed->Widget()->isMinimized());
    EXPECT_TRUE(fixed->IsZoomed);
    EXPECT_EQ(fixed->OldWidth, 77);

    auto* normal = fw::Window::New<DocWindow>("Normal");
    Activate(normal);
    WindowMenuManager::Minimize(normal);
    EXPECT_TRUE(apptest::WaitFor([&] { return normal->Widget()->isMinimized(); }));
}

// b was activated last, so it must be in front again after both windows were hidden and brought
// back.
TEST_F(WindowMenuTest, BringAllToFrontKeepsTheOrder) {
    WindowMenuManager::BringAllToFront(); // no window: nothing happens
    EXPECT_EQ(fw::Window::WindowCount(), 0);
    auto* a = fw::Window::New<DocWindow>("A");
    auto* b = fw::Window::New<DocWindow>("B");
    Activate(a);
    Activate(b);
    b->Hide();
    a->Hide();
    WindowMenuManager::BringAllToFront();
    EXPECT_TRUE(a->Widget()->isVisible());
    EXPECT_TRUE(b->Widget()->isVisible());
    EXPECT_TRUE(apptest::WaitFor([&] { return fw::Window::WindowAt(0) == b; }));
}

TEST_F(WindowMenuTest, AddWithoutAWindowMenuFails) {
    app->MenuBar(nullptr);
    // Plain new instead of Window::New, so Add is reached directly while the menu bar is null.
    // CloseNow disposes of the window afterwards.
    auto* w = new DocWindow("Lost");
    EXPECT_THROW(WindowMenuManager::Add(w), fw::NilObjectException);
    w->CloseNow();
}

} // namespace
