/*
 * Checks the about window: its texts taken from product and application information, its heights
 * with and without the credits field, the markup that styled credits accept, the masked icon and
 * both close commands. Each test opens the single instance through Open, which also calls Show.
 * TearDown closes whatever is left, drains deferred deletions and resets the product information,
 * so no test sees another's values.
 */
#include "support/AboutWindow.h"
#include "macos/CoreFoundation.h"
#include "support/ProductInfo.h"

#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {
// One QApplication serves the whole process. argc and argv are static because Qt keeps references
// to them for the application's lifetime.
QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "Brannic Rankvane";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Three rounds of events and deferred deletions are run, since handling one round can post further
// events.
void Flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
} // namespace

class AboutWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureApp();
        QCoreApplication::setApplicationName("Brannic Rankvane");
        // Resources come from the source tree only when this variable is set.
        const char* source = std::getenv("RANKVANE_SOURCE_DIR");
        if (source) macos::SetMainBundleResourcesFolder(std::string(source) + "/resources");
    }
    void TearDown() override {
        if (auto* w = about) w->Close();
        Flush();
        ProductInfo::ResetToDefaults();
    }
    AboutWindow* Open(bool credits) {
        about = AboutWindow::Instance();
        about->Show(credits);
        return about;
    }
    void Credits(const fw::String& text, bool styled) { about->SetCreditsFieldText(text, styled); }
    void Paint(fw::Graphics& g) { about->AppIconCanvas_Paint(g); }

    AboutWindow* about = nullptr;
};

TEST_F(AboutWindowTest, TextsReplaceTheDesignTexts) {
    ProductInfo::PackageInfo("Rankvane 2.0.1, a Brannic Software product");
    Open(false);
    EXPECT_EQ(about->StatAppName->Text().str(), "Brannic Rankvane");
    EXPECT_EQ(about->StatAppVersion->Text().str(), "Version 2.0.1");
    EXPECT_EQ(about->StatAppCopyright->Text().str(), "Rankvane 2.0.1, a Brannic Software product");
    EXPECT_EQ(about->Title().str(), "");
    EXPECT_EQ(about->Width(), 284);
}

TEST_F(AboutWindowTest, VersionFromTheApplicationAndFixedCopyrightWhenEmpty) {
    fw::Application app;
    app.LongVersion("2.3");
    ProductInfo::PackageInfo("");
    Open(false);
    EXPECT_EQ(about->StatAppVersion->Text().str(), "Version 2.3");
    EXPECT_EQ(about->StatAppCopyright->Text().str(), ProductInfo::kCopyright);
    // The window is closed and cleared here, so TearDown has nothing left to close.
    about->Close();
    about = nullptr;
    Flush();
}

TEST_F(AboutWindowTest, LayoutsWithAndWithoutCredits) {
    Open(false);
    EXPECT_EQ(about->Height(), 220);
    EXPECT_EQ(about->StatAppCopyright->Top(), 132);
    EXPECT_FALSE(about->EditAppCredits->Visible());
    about->Show(true);
    EXPECT_EQ(about->Height(), 326);
    EXPECT_EQ(about->StatAppCopyright->Top(), 280);
    EXPECT_TRUE(about->EditAppCredits->Visible());
    EXPECT_EQ(about->EditAppCredits->Text().str(), "");
    // The same instance until it closes; then a new one.
    EXPECT_EQ(AboutWindow::Instance(), about);
}

TEST_F(AboutWindowTest, CreditsMarkup) {
    Open(true);
    // Unstyled text keeps its tags. Styled text drops every tag, known or not.
    Credits("plain <b>tags</b> stay", false);
    EXPECT_EQ(about->EditAppCredits->Text().str(), "plain <b>tags</b> stay");

    Credits("one <b>bold</b> word <x y>gone", true);
    EXPECT_EQ(about->EditAppCredits->Text().str(), "one bold word gone");
    auto boldAt = [&](int pos) {
        about->EditAppCredits->SelStart(pos);
        about->EditAppCredits->SelLength(1);
        return about->EditAppCredits->SelBold();
    };
    // In "one bold word gone", the characters at 4 and 7 lie inside "bold", and those at 0, 9 and
    // 15 lie outside it.
    EXPECT_FALSE(boldAt(0));
    EXPECT_TRUE(boldAt(4));
    EXPECT_TRUE(boldAt(7));
    EXPECT_FALSE(boldAt(9));
    EXPECT_FALSE(boldAt(15));

    // Size 20 applies to "big" at position 2. The stray closing tag is dropped, and "c" at
    // position 8 keeps the default size.
    Credits("a <font size=\"20\">big</font> b </font>c", true);
    EXPECT_EQ(about->EditAppCredits->Text().str(), "a big b c");
    about->EditAppCredits->SelStart(2);
    about->EditAppCredits->SelLength(1);
    EXPECT_EQ(about->EditAppCredits->SelTextSize(), 20);
    about->EditAppCredits->SelStart(8);
    about->EditAppCredits->SelLength(1);
    EXPECT_NE(about->EditAppCredits->SelTextSize(), 20);

    // An unclosed "<" ends the processing; the rest stays as written.
    Credits("x <i>y</i> < z", true);
    EXPECT_EQ(about->EditAppCredits->Text().str(), "x y < z");
}

TEST_F(AboutWindowTest, IconIsDrawnAt64WithItsMask) {
    Open(false);
    fw::Ref<fw::Picture> target = fw::Picture::New(64, 64, 32);
    target->Graphics()->ForeColor(fw::Color(0xFF0000));
    // The target is filled red first, so a red corner after painting shows that the mask left it
    // untouched.
    target->Graphics()->FillRect(0, 0, 64, 64);
    Paint(*target->Graphics());
    QColor corner = target->Image().pixelColor(0, 0);
    QColor centre = target->Image().pixelColor(32, 32);
    EXPECT_EQ(corner, QColor(255, 0, 0)); // outside the rounded tile: transparent
    EXPECT_NE(centre, QColor(255, 0, 0));
}

TEST_F(AboutWindowTest, BothCloseCommandsCloseAndAreNotMarkedHandled) {
    for (const char* item : {"FileClose", "FileCloseWindow"}) {
        AboutWindow* w = Open(false);
        // Neither command reports itself handled, yet each one closes the window.
        EXPECT_FALSE(w->MenuHandlers().Invoke(item));
        EXPECT_TRUE(w->IsClosed());
        about = nullptr;
        Flush();
    }
}
