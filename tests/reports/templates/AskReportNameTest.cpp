// The template name prompt, driven through its controls while it is shown
// as a sheet of a window.
#include "reports/templates/WNDAskReportName.h"

#include "../ReportDialogsTestSupport.h"
#include "framework/gui/PushButton.h"
#include "platform/cocoa/SpellCheckEditField.h"

#include <gtest/gtest.h>

namespace {

using reporttest::WhenModal;

class AskReportNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporttest::EnsureApp();
        parent = fw::Window::New<fw::Window>();
        parent->Width(600);
        parent->Height(400);
        parent->Show();
    }
    void TearDown() override {
        if (auto* p = WNDAskReportName::Instance()) p->Close();
        parent->Close();
        reporttest::Flush();
    }
    // Shows the prompt on `parent` and runs `steps` inside its modal loop.
    void Prompt(WNDAskReportName* w, std::function<void(WNDAskReportName*)> steps) {
        WhenModal([w, steps] { steps(w); });
        w->ShowModalWithin(parent);
    }
    fw::Window* parent = nullptr;
};

TEST_F(AskReportNameTest, OKIsEnabledOnlyWhileTheNameHasCharacters) {
    auto* w = WNDAskReportName::Instance();
    EXPECT_EQ(w->txtName->Text().str(), "");
    EXPECT_FALSE(w->PBOK->Enabled());
    EXPECT_FALSE(w->OK);
    EXPECT_EQ(w->ReportName.str(), "");
    bool checked = false;
    Prompt(w, [&](WNDAskReportName* p) {
        p->txtName->Text("A");
        EXPECT_TRUE(p->PBOK->Enabled());
        p->txtName->Text("");
        EXPECT_FALSE(p->PBOK->Enabled());
        p->txtName->Text("   "); // blanks only: accepted, nothing trimmed
        EXPECT_TRUE(p->PBOK->Enabled());
        checked = true;
        p->PBOK->Push();
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(w->OK);
    EXPECT_EQ(w->ReportName.str(), "   ");
    EXPECT_FALSE(w->IsClosed()); // hidden, not closed
    EXPECT_EQ(WNDAskReportName::Instance(), w);
}

TEST_F(AskReportNameTest, CancelKeepsTheNameAndAHiddenPromptItsText) {
    auto* w = WNDAskReportName::Instance();
    Prompt(w, [](WNDAskReportName* p) {
        p->txtName->Text("Weekly");
        p->PushButton2->Push();
    });
    EXPECT_FALSE(w->OK);
    EXPECT_EQ(w->ReportName.str(), "");

    // The same instance comes back with the typed text and OK enabled.
    auto* again = WNDAskReportName::Instance();
    ASSERT_EQ(again, w);
    Prompt(again, [](WNDAskReportName* p) {
        EXPECT_EQ(p->txtName->Text().str(), "Weekly");
        EXPECT_TRUE(p->PBOK->Enabled());
        p->PBOK->Push();
    });
    EXPECT_TRUE(w->OK);
    EXPECT_EQ(w->ReportName.str(), "Weekly");

    // Closed by the caller: the next prompt starts empty.
    w->Close();
    reporttest::Flush();
    auto* fresh = WNDAskReportName::Instance();
    EXPECT_EQ(fresh->txtName->Text().str(), "");
    EXPECT_FALSE(fresh->PBOK->Enabled());
    EXPECT_FALSE(fresh->OK);
}

} // namespace
