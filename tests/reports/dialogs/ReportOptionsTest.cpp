// The report appearance sheet: defaults of the eleven keys, OK writing all of
// them into the template and rendering again, Cancel writing none, the logo
// (chosen, unreadable, vanished, scaled into its preview) and the company
// details button.
#include "reports/dialogs/WNDReportOptions.h"

#include "DialogsTestSupport.h"
#include "controls/SelectColorBevel.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableFolderItem.h"
#include "preferences/TransportableString.h"
#include "preferences/WNDPreferences.h"
#include "reports/templates/ReportTemplate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using reporttest::RecordingReports;
using reporttest::WhenModal;

// The eight colour keys in the order the sheet writes them. Index i lines up with the i-th value
// from Wells and with byKey, so reordering either list breaks the per-key checks in the first
// test.
const char* const kColourKeys[] = {"color-headertext",      "color-tableheader", "color-tablerow",
                                   "color-tablerow-even",   "color-subheader",   "color-subheadertext",
                                   "color-tableheadertext", "color-rowcolortext"};

// Each test gets a fresh preferences store, a shown 900 x 600 parent window and an empty template.
// The sheet reads and writes that template's Properties dictionary.
class ReportOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Reset comes before TestSetup so that values an earlier test stored cannot change the
        // defaults the sheet shows.
        Preferences::Reset();
        Preferences::TestSetup();
        parent = fw::Window::New<fw::Window>();
        parent->Width(900);
        parent->Height(600);
        parent->Show();
        tmpl = fw::New<ReportTemplate>();
    }
    void TearDown() override {
        // Pushing company details can leave the preferences window open. It is closed here so it
        // does not outlive the parent or carry into the next test.
        if (auto* p = WNDPreferences::Instance(); p && !p->IsClosed()) p->CloseNow();
        parent->Close();
        reporttest::Flush();
        Preferences::Reset();
    }
    // ShowMe runs the sheet modally and returns only once it closes, so the steps are queued
    // beforehand through WhenModal and run once the sheet's widget is exposed. Every step list
    // must end by pushing OK or Cancel, or the call never returns.
    void Show(std::function<void(WNDReportOptions*)> steps) {
        WhenModal([steps] {
            WNDReportOptions* w = WNDReportOptions::Instance();
            reporttest::WaitExposed(w->Widget());
            steps(w);
        });
        WNDReportOptions::ShowMe(parent, tmpl);
        reporttest::Flush();
    }
    // Writes a w x h PNG in the temporary directory, filled entirely with one colour, and returns
    // its path. The preview checks compare pixels against that same fill.
    std::string Picture(const char* name, int w, int h) {
        const std::string path = dir.filePath(name).toStdString();
        auto p = fw::Picture::New(w, h, 32);
        p->Graphics()->ForeColor(fw::Color(0x00AA00));
        p->Graphics()->FillRect(0, 0, w, h);
        EXPECT_TRUE(p->SaveAsPNG(path));
        return path;
    }
    // Reads the eight colour wells in the same order as kColourKeys, so the result compares
    // directly with byKey.
    static std::vector<fw::UInt32> Wells(WNDReportOptions* w) {
        return {w->CLBHeaderText->GetColor().Value(),      w->CLBTableHeader->GetColor().Value(),
                w->CLBRowColor->GetColor().Value(),        w->CLBRowColorEven->GetColor().Value(),
                w->CLBLeftBufferColor->GetColor().Value(), w->CLBSubHeaderText->GetColor().Value(),
                w->CLBTableHeaderText->GetColor().Value(), w->CLBRowTextColor->GetColor().Value()};
    }
    // Refresh runs before reading so the image shows the current logo. The alpha byte is masked
    // off so comparisons see 0xRRGGBB only.
    static fw::UInt32 LogoPixel(WNDReportOptions* w, int x, int y) {
        w->CVLogo->Refresh();
        return w->CVLogo->Image().pixel(x, y) & 0xFFFFFF;
    }

    // RecordingReports counts render requests in updates, which the tests use to tell OK (one
    // render) from Cancel (none).
    reporttest::ShellScope shell;
    RecordingReports reports;
    QTemporaryDir dir;
    fw::Window* parent = nullptr;
    fw::Ref<ReportTemplate> tmpl;
};

// OK on an untouched sheet writes every property even though nothing was edited, and asks for
// exactly one render.
TEST_F(ReportOptionsTest, DefaultsShownAndAllElevenKeysWrittenOnOK) {
    Show([](WNDReportOptions* w) {
        EXPECT_EQ(Wells(w), (std::vector<fw::UInt32>{0x000000, 0x159AF1, 0xE8EFFA, 0xE8EFFA, 0xCDDCF3,
                                                     0x000000, 0xFFFFFF, 0x000000}));
        EXPECT_EQ(w->txtReportTitle->Text().str(), "Brannic Rankvane Search Engine Rank Report");
        EXPECT_EQ(w->txtReportDescription->Text().str(), "");
        EXPECT_FALSE(w->Logo());
        w->PushButton1->Push();
    });
    // Written in the order of the keys above; the values follow the wells.
    const fw::UInt32 byKey[] = {0x000000, 0x159AF1, 0xE8EFFA, 0xE8EFFA,
                                0xCDDCF3, 0x000000, 0xFFFFFF, 0x000000};
    // 8 colours + report-title + report-recipient + report-logo = 11.
    ASSERT_EQ(tmpl->Properties->Count(), 11);
    for (size_t i = 0; i < 8; ++i) {
        // Key(i) checks the order in which the keys were written, not just that they are present.
        EXPECT_EQ(tmpl->Properties->Key(static_cast<fw::Integer>(i)).str(), kColourKeys[i]);
        auto c = fw::RefCast<TransportableColor>(tmpl->Properties->Value(kColourKeys[i]));
        ASSERT_TRUE(c) << kColourKeys[i];
        EXPECT_EQ(c->Value.Value(), byKey[i]) << kColourKeys[i];
    }
    EXPECT_EQ(fw::RefCast<TransportableString>(tmpl->Properties->Value("report-title"))->Value.str(),
              "Brannic Rankvane Search Engine Rank Report");
    EXPECT_EQ(fw::RefCast<TransportableString>(tmpl->Properties->Value("report-recipient"))->Value.str(), "");
    auto logo = fw::RefCast<TransportableFolderItem>(tmpl->Properties->Value("report-logo"));
    ASSERT_TRUE(logo);
    // With no logo chosen, the key is still written, holding a null folder item rather than being
    // left out.
    EXPECT_TRUE(logo->Value.IsNull());
    EXPECT_EQ(reports.updates, 1);
}

TEST_F(ReportOptionsTest, StoredValuesLoadAndCancelWritesNothing) {
    // A colour key that holds a string is ignored on load, so the header text well falls back to
    // its default 0x000000.
    tmpl->Properties->Value("color-tableheader", fw::New<TransportableColor>(fw::Color(0x123456)));
    tmpl->Properties->Value("color-headertext", fw::New<TransportableString>("hand-edited")); // another kind
    tmpl->Properties->Value("report-title", fw::New<TransportableString>("Quarterly"));
    tmpl->Properties->Value("report-recipient", fw::New<TransportableString>("Jane Doe\nACME Inc."));
    Show([](WNDReportOptions* w) {
        EXPECT_EQ(w->CLBTableHeader->GetColor().Value(), 0x123456u);
        EXPECT_EQ(w->CLBHeaderText->GetColor().Value(), 0x000000u);
        EXPECT_EQ(w->txtReportTitle->Text().str(), "Quarterly");
        EXPECT_EQ(w->txtReportDescription->Text().str(), "Jane Doe\nACME Inc.");
        w->CLBTableHeader->SetColor(fw::Color(0xFF00FF));
        w->txtReportTitle->Text("Changed");
        w->PushButton2->Push();
    });
    // Cancel leaves the four pre-set properties as they were, in count and in value, and asks for
    // no render, even though a well and the title were changed.
    EXPECT_EQ(tmpl->Properties->Count(), 4);
    EXPECT_EQ(fw::RefCast<TransportableColor>(tmpl->Properties->Value("color-tableheader"))->Value.Value(),
              0x123456u);
    EXPECT_EQ(fw::RefCast<TransportableString>(tmpl->Properties->Value("report-title"))->Value.str(),
              "Quarterly");
    EXPECT_EQ(reports.updates, 0);

    // The fields keep their limits.
    Show([](WNDReportOptions* w) {
        // A second showing after a Cancel still opens, with the title limited to 250 characters
        // and the description to 700.
        EXPECT_EQ(w->txtReportTitle->LimitText(), 250);
        EXPECT_EQ(w->txtReportDescription->LimitText(), 700);
        w->PushButton2->Push();
    });
}

TEST_F(ReportOptionsTest, TheLogoIsKeptChosenRefusedOrDroppedWhenItVanished) {
    const std::string small = Picture("small.png", 100, 40);
    const std::string wide = Picture("wide.png", 510, 84);
    tmpl->Properties->Value("report-logo",
                            fw::New<TransportableFolderItem>(fw::FolderItem(fw::String(small))));

    // Shown unscaled and centred; OK without a new choice keeps the file.
    Show([](WNDReportOptions* w) {
        ASSERT_TRUE(w->Logo());
        // These positions fit a 255 x 84 preview: (255 - 100) / 2 = 77 and (84 - 40) / 2 = 22, so
        // the logo covers x 77..176 and y 22..61. The EXPECT_NE lines check one pixel outside the
        // left and top edges.
        EXPECT_EQ(LogoPixel(w, 77, 22), 0x00AA00u);
        EXPECT_EQ(LogoPixel(w, 176, 61), 0x00AA00u);
        EXPECT_NE(LogoPixel(w, 76, 22), 0x00AA00u);
        EXPECT_NE(LogoPixel(w, 77, 21), 0x00AA00u);
        w->PushButton1->Push();
    });
    EXPECT_EQ(fw::RefCast<TransportableFolderItem>(tmpl->Properties->Value("report-logo"))
                  ->Value.NativePath()
                  .str(),
              small);

    // A wider logo chosen: scaled to 255 x 42 at 0, 21; Cancel drops the choice.
    Show([&](WNDReportOptions* w) {
        reporttest::AnswerFileDialog(wide);
        w->PBSelectLogo->Push();
        EXPECT_EQ(w->ChosenLogoFile().NativePath().str(), wide);
        // 510 x 84 is halved to 255 x 42 to fit the width, and (84 - 42) / 2 = 21 places it on
        // rows 21..62. Each edge is checked, along with the row just outside it.
        EXPECT_EQ(LogoPixel(w, 0, 21), 0x00AA00u);
        EXPECT_EQ(LogoPixel(w, 254, 62), 0x00AA00u);
        EXPECT_NE(LogoPixel(w, 0, 20), 0x00AA00u);
        EXPECT_NE(LogoPixel(w, 0, 63), 0x00AA00u);
        w->PushButton2->Push();
    });
    EXPECT_EQ(fw::RefCast<TransportableFolderItem>(tmpl->Properties->Value("report-logo"))
                  ->Value.NativePath()
                  .str(),
              small);

    // A file that is no picture: a beep and the message; the logo stays.
    const std::string broken = dir.filePath("broken.png").toStdString();
    // Text saved under a .png name, so the file is found but cannot be loaded as a picture.
    std::ofstream(broken) << "not a picture";
    // The scope records message dialogs instead of showing them, so the sheet's error text can be
    // asserted.
    fw::ScriptedDialogs::Scope dialogs;
    Show([&](WNDReportOptions* w) {
        reporttest::AnswerFileDialog(broken);
        w->PBSelectLogo->Push();
        // A failed load keeps the previously chosen logo.
        EXPECT_EQ(w->ChosenLogoFile().NativePath().str(), small);
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].Main.str(), "Can not open image file");
        // Cancelling the file dialog changes nothing either.
        reporttest::AnswerFileDialog("");
        w->PBSelectLogo->Push();
        EXPECT_EQ(w->ChosenLogoFile().NativePath().str(), small);
        w->PushButton2->Push();
    });

    // The stored file vanished: no preview, and OK stores no file.
    std::remove(small.c_str());
    Show([](WNDReportOptions* w) {
        // With the file gone, the sheet shows no preview and chooses no file. OK therefore writes
        // a null logo rather than the stale path.
        EXPECT_FALSE(w->Logo());
        EXPECT_TRUE(w->ChosenLogoFile().IsNull());
        w->PushButton1->Push();
    });
    EXPECT_TRUE(fw::RefCast<TransportableFolderItem>(tmpl->Properties->Value("report-logo"))->Value.IsNull());
}

// Company details opens the preferences on page index 3 and leaves the sheet open, so the same
// steps can still cancel it.
TEST_F(ReportOptionsTest, CompanyDetailsOpensThePreferencesOnTheirPageWhileTheSheetStays) {
    Show([](WNDReportOptions* w) {
        w->PBCompanyDetails->Push();
        WNDPreferences* preferences = WNDPreferences::Instance();
        EXPECT_EQ(preferences->PagePanel1->Value(), 3);
        EXPECT_FALSE(w->IsClosed());
        w->PushButton2->Push();
    });
}

} // namespace
