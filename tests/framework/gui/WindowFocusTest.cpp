// Where the keyboard focus is when a window opens: in its first usable text
// field in tab order, unless the window's own code placed the focus.
#include "GuiTestSupport.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "framework/gui/WindowNoActivate.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// A form whose push buttons come first, in creation and in tab order, as in
// the application's dialogs; `shape` then adds text fields and may place the
// focus itself.
class Form : public Window {
public:
    explicit Form(const std::function<void(Form&)>& shape) {
        Title("Form");
        Width(300);
        Height(200);
        Visible(false);
        ok = new PushButton(this);
        ok->TabIndex(0);
        cancel = new PushButton(this);
        cancel->TabIndex(1);
        shape(*this);
    }
    TextField* Field(const char* name, Integer tabIndex) {
        auto* f = new TextField(this);
        f->Name(name);
        f->TabIndex(tabIndex);
        f->SetBounds(10, 10 + 30 * ControlCount(), 120, 22);
        return f;
    }
    PushButton* ok;
    PushButton* cancel;
};

// The name of the control that has the focus once `w` is active, "" for none.
std::string FocusOnceActive(Window* w) {
    EXPECT_TRUE(guitest::WaitFor([w] { return w->Active(); }));
    RectControl* c = w->Focus();
    return c ? c->Name().str() : "";
}

class WindowFocusTest : public ::testing::Test {
protected:
    void SetUp() override { guitest::EnsureApp(); }
    void TearDown() override {
        while (Window::WindowCount() > 0)
            Window::WindowAt(0)->CloseNow();
        guitest::Flush();
    }
};

} // namespace

TEST_F(WindowFocusTest, OpensInTheFirstUsableTextFieldInTabOrder) {
    struct Case {
        const char* shape;
        std::function<void(Form&)> build;
        std::string focused;
    };
    const Case cases[] = {
        {"one field after the buttons", [](Form& f) { f.Field("title", 2); }, "title"},
        {"tab order, not creation order",
         [](Form& f) {
             f.Field("later", 5);
             f.Field("first", 3);
         },
         "first"},
        {"hidden, disabled and read-only fields are passed over",
         [](Form& f) {
             f.Field("hidden", 2)->Visible(false);
             f.Field("disabled", 3)->Enabled(false);
             f.Field("readonly", 4)->ReadOnly(true);
             f.Field("usable", 5);
         },
         "usable"},
        {"a multi-line field counts",
         [](Form& f) {
             auto* area = new TextArea(&f);
             area->Name("notes");
             area->TabIndex(2);
             f.Field("after", 3);
         },
         "notes"},
        {"the window's code focused a later field",
         [](Form& f) {
             f.Field("first", 2);
             TextField* chosen = f.Field("chosen", 3);
             f.Open = [chosen] { chosen->SetFocus(); };
         },
         "chosen"},
        {"the window's code kept the focus on itself",
         [](Form& f) {
             f.Field("first", 2);
             f.Open = [&f] { f.SetFocus(); };
         },
         ""},
    };
    for (const Case& c : cases) {
        auto* w = Window::New<Form>(c.build);
        w->Show();
        EXPECT_EQ(FocusOnceActive(w), c.focused) << c.shape;
        w->CloseNow();
        guitest::Flush();
    }
}

TEST_F(WindowFocusTest, ModalWindowsAndSheetsOpenInTheirFirstTextField) {
    auto* parent = Window::New<Form>([](Form&) {});
    parent->Show();
    for (bool sheet : {false, true}) {
        auto* w = Window::New<Form>([](Form& f) { f.Field("title", 2); });
        std::string focused = "(not shown)";
        QTimer::singleShot(0, [&] {
            focused = FocusOnceActive(w);
            w->Hide();
        });
        if (sheet)
            w->ShowModalWithin(parent);
        else
            w->ShowModal();
        EXPECT_EQ(focused, "title") << (sheet ? "sheet" : "modal");
        w->CloseNow();
        guitest::Flush();
    }
}

namespace {
std::vector<std::string> g_warnings;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) g_warnings.push_back(text.toStdString());
}
} // namespace

// A window that takes no focus (a tip) is never asked to activate: Qt would
// refuse and complain on the console. (The offscreen platform activates every
// window it shows, so which window is active says nothing here.)
TEST_F(WindowFocusTest, AWindowThatTakesNoFocusIsNeverAskedToActivate) {
    auto* front = Window::New<Form>([](Form& f) { f.Field("typing", 2); });
    front->Show();
    ASSERT_EQ(FocusOnceActive(front), "typing");
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    auto* tip = Window::New<Form>([](Form&) {});
    NeverTakeFocus(tip);
    tip->Show();
    guitest::Flush();
    EXPECT_TRUE(tip->Widget()->isVisible());
    tip->CloseNow();
    guitest::Flush();
    qInstallMessageHandler(previous);
    for (const std::string& w : g_warnings)
        EXPECT_EQ(w.find("requestActivate"), std::string::npos) << w;
}
