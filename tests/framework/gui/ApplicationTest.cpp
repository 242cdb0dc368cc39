// The application object: unhandled exceptions, quitting, and the message
// dialogs shown for real (driven by a timer).
#include "framework/gui/Application.h"
#include "GuiTestSupport.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// A hidden window with one push button. Setting refuseQuit makes it veto closing, but only while
// the application is quitting.
class Doc : public Window {
public:
    Doc() {
        Visible(false);
        button = new PushButton(this);
    }
    PushButton* button;
    bool refuseQuit = false;

protected:
    // A True answer keeps the window open. It is given only when the close comes from an
    // application quit and refuseQuit is set, so ordinary closes always go through.
    Boolean Event_CancelClose(Boolean appQuitting) override { return appQuitting && refuseQuit; }
};

// Clicks the button captioned `caption` of the message box that is showing.
void ClickWhenShown(const QString& caption, std::vector<QWidget*>* parents = nullptr) {
    // The timer fires from inside the modal dialog's own loop. Until a QMessageBox is the active
    // modal widget, the lambda re-arms itself, polling every 20 ms.
    QTimer::singleShot(20, [caption, parents] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return ClickWhenShown(caption, parents);
        // The box's parent is recorded so the sheet case can check which window the box was shown
        // under.
        if (parents) parents->push_back(box->parentWidget());
        // Every '&' is removed from a button's text before comparing, so a mnemonic marker such as
        // "&Yes" still matches "Yes".
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == caption) return b->click();
        // When no button carries the caption, the box is rejected so the modal call returns
        // instead of waiting forever.
        box->reject();
    });
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        app = std::make_unique<Application>();
    }
    // The application is reset before guitest::Flush runs, so anything its end leaves queued is
    // handled within this test.
    void TearDown() override {
        app.reset();
        guitest::Flush();
    }
    std::unique_ptr<Application> app;
};

} // namespace

TEST_F(ApplicationTest, ExceptionInAHandlerReachesUnhandledExceptionAndTheLoopGoesOn) {
    std::vector<std::string> seen;
    // The handler answers true. push_back returns void, so the comma operator supplies the value
    // while the message is recorded.
    app->UnhandledException = [&](RuntimeException& e) {
        return seen.push_back(e.Type().str() + ": " + e.Message().str()), true;
    };
    auto* w = Window::New<Doc>();
    w->button->Action = [] { throw NilObjectException("no window"); };
    bool later = false;
    // The push runs from a timer, so the throw happens inside the loop that WaitFor drives. The 10
    // ms timer then firing shows the loop went on dispatching after the exception.
    QTimer::singleShot(0, [w] { w->button->Push(); });
    QTimer::singleShot(10, [&] { later = true; });
    EXPECT_TRUE(guitest::WaitFor([&] { return later; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"NilObjectException: no window"}));
    // Other exception types are wrapped.
    w->button->Action = [] { throw std::runtime_error("plain"); };
    // The button is pushed directly here, outside any event loop, and a std::runtime_error still
    // reaches the handler, wrapped; only its text is checked.
    w->button->Push();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[1].find("plain"), std::string::npos);
}

TEST_F(ApplicationTest, QuitAsksEveryWindowAndEndsTheLoopWithTheCode) {
    auto* a = Window::New<Doc>();
    auto* b = Window::New<Doc>();
    b->refuseQuit = true;
    bool closed = false;
    app->CloseEvent = [&] { closed = true; };
    // Window b refuses, so the whole quit is abandoned. CloseEvent is not raised, window a also
    // stays open, and Quitting() reads false afterwards.
    app->Quit(3);
    EXPECT_FALSE(closed); // one window kept the application running
    EXPECT_FALSE(a->IsClosed());
    EXPECT_FALSE(app->Quitting());

    b->refuseQuit = false;
    // Closed windows are deleted before Run returns: note their closing.
    bool aClosed = false, bClosed = false;
    // The handlers are set before Run because closed windows are deleted before Run returns, so a
    // and b cannot be inspected afterwards.
    a->CloseEvent = [&] { aClosed = true; };
    b->CloseEvent = [&] { bClosed = true; };
    // Quit is posted from Open with a zero-delay timer, so it runs only once Run's loop is
    // turning. Run then returns the code 3 given to Quit.
    app->Open = [&] { QTimer::singleShot(0, [&] { app->Quit(3); }); };
    EXPECT_EQ(app->Run(), 3);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(aClosed);
    EXPECT_TRUE(bClosed);
}

TEST_F(ApplicationTest, MessageDialogAnswersThePressedButton) {
    MessageDialog d;
    d.Message = "Save changes?";
    d.Explanation = "<b>not markup</b>";
    d.ActionButton->Caption = "Save";
    d.CancelButton->Visible = true;
    d.AlternateActionButton->Visible = true;
    // The caption is given as UTF-8 bytes. The click helper looks for the same apostrophe written
    // as a Unicode escape, so the caption must reach the box decoded as UTF-8.
    d.AlternateActionButton->Caption = "Don\xE2\x80\x99t Save";
    // The click is armed before ShowModal because ShowModal blocks until a button is pressed.
    ClickWhenShown("Don\u2019t Save");
    EXPECT_EQ(d.ShowModal(), d.AlternateActionButton);

    // As a sheet: window-modal under its window.
    auto* w = Window::New<Doc>();
    w->Show();
    std::vector<QWidget*> parents;
    ClickWhenShown("Cancel", &parents);
    EXPECT_EQ(d.ShowModalWithin(w), d.CancelButton);
    ASSERT_EQ(parents.size(), 1u);
    // Shown within a window, the box is parented to that window's widget.
    EXPECT_EQ(parents[0], w->Widget());

    ClickWhenShown("Yes");
    // With style 36 the box offers Yes and No. Pressing Yes answers 6 and pressing No answers 7.
    EXPECT_EQ(MsgBox("Open the page?", 36), 6);
    ClickWhenShown("No");
    EXPECT_EQ(MsgBox("Open the page?", 36), 7);
}

TEST(ApplicationDialogs, ARecorderInstalledBeforeTheApplicationKeepsTheDialogs) {
    guitest::EnsureApp();
    // The recorder is installed before any Application exists. The Application adopts it as its
    // presenter instead of replacing it, and MsgBox calls land in dialogs->shown.
    ScriptedDialogs::Scope dialogs;
    {
        Application app;
        ASSERT_EQ(CurrentDialogPresenter().get(), &*dialogs);
        MsgBox("Shown to the recorder");
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].Main, "Shown to the recorder");
    }
    EXPECT_EQ(CurrentDialogPresenter().get(), &*dialogs) << "the application's end leaves it in place";

    // Without one, the application shows them for real and takes its presenter away at its end.
    SetDialogPresenter(nullptr);
    {
        Application app;
        EXPECT_NE(CurrentDialogPresenter(), nullptr);
        EXPECT_NE(CurrentDialogPresenter().get(), &*dialogs);
    }
    EXPECT_EQ(CurrentDialogPresenter(), nullptr);
}
