// The form dialog and the advanced settings sheet, answered through their
// controls while their modal loops run.
#include "GraphsTestSupport.h"

#include "chart/control/cText.h"
#include "controls/TigerButton.h"
#include "framework/gui/PushButton.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDAdvancedCompare.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/mCompetitorAnalysis.h"

#include <QtTest/QTest>

namespace {

// Builds one form record with the given label, value, name and kind. Kind 1 is the kind that gets
// a field; the kind-2 record in the layout test gets no control but stays in the list.
std::shared_ptr<cAskOption> Option(const char* label, const char* value, const char* name, int kind = 1) {
    auto o = std::make_shared<cAskOption>();
    o->ObjectType = kind;
    o->Label = label;
    o->Value = value;
    o->Name = name;
    return o;
}

// Walks the framework's open windows in order and returns the first one that is a W, or null when
// there is none. It is used to reach a sheet that the code under test opens by itself.
template <class W> W* FindWindow() {
    for (int i = 0; i < fw::Window::WindowCount(); ++i)
        if (auto* w = dynamic_cast<W*>(fw::Window::WindowAt(i))) return w;
    return nullptr;
}

} // namespace

// Each case adds that many fields, and the expected height grows by 36 per field from 128: 0 gives
// 128, 1 gives 164, 2 gives 200. Both buttons sit 40 above the bottom, so with two fields they are
// at 160.
TEST(FormDialog, LaysOutOneFieldPerOption) {
    graphstest::Database d;
    struct Case {
        int fields;
        int height;
    } cases[] = {{0, 128}, {1, 164}, {2, 200}};
    for (const Case& c : cases) {
        auto* form = new WNDAskWindow();
        std::vector<std::shared_ptr<cAskOption>> options;
        for (int i = 0; i < c.fields; ++i)
            options.push_back(
                Option("A label far longer than the designed width", "", ("n" + std::to_string(i)).c_str()));
        options.push_back(Option("ignored", "", "other kind", 2)); // no control, kept
        // The step is queued before ShowMe is called, so it runs inside ShowMe's modal loop.
        // Pushing Cancel ends that loop and lets ShowMe return.
        graphstest::WhenModal([&] {
            EXPECT_EQ(form->Height(), c.height);
            EXPECT_EQ(form->BtOK->Top(), c.height - 40);
            EXPECT_EQ(form->BtnCancel->Top(), c.height - 40);
            for (int i = 0; i < c.fields; ++i) {
                // Slot 0 is never used and stays hidden, so option i fills slot i + 1 at top 88 +
                // 36 i; for example, the second field sits at 124.
                auto* field = form->EditField1s[i + 1];
                EXPECT_EQ(field->Top(), 88 + 36 * i);
                EXPECT_TRUE(field->Visible());
                // However long the label is, it keeps left 18 and width 82 rather than growing to
                // fit its text.
                EXPECT_EQ(form->StaticText1s[i + 1]->Left(), 18);
                EXPECT_EQ(form->StaticText1s[i + 1]->Width(), 82);
            }
            EXPECT_FALSE(form->EditField1s[0]->Visible());
            form->BtnCancel->Push();
        });
        form->ShowMe(options, "Form", "About this form");
        EXPECT_FALSE(form->OK);
        EXPECT_EQ(form->Title(), "Form");
        EXPECT_EQ(form->LblAbout->Text(), "About this form");
        // The form is closed and the queue flushed before the next case builds a new form.
        form->Close();
        graphstest::Flush();
    }
}

TEST(FormDialog, ValuesReachTheRecords) {
    graphstest::Database d;
    auto first = Option("Name:", "initial", "Shared");
    auto second = Option("Other:", "", "SHARED");
    auto untouched = Option("Kept:", "as given", "kept");
    auto* form = new WNDAskWindow();
    // The keystrokes and the OK click go through the real widget events, not through the setters.
    graphstest::WhenModal([&] {
        auto* field = form->EditField1s[1];
        field->SetFocus();
        QTest::keyClicks(field->Widget(), " typed");
        QTest::mouseClick(form->BtOK->Widget(), Qt::LeftButton);
    });
    // The names "Shared" and "SHARED" differ only in case and are treated as one name.
    form->ShowMe({first, second, untouched}, "Two", "");
    EXPECT_TRUE(form->OK);
    // One field's text (typed at the caret, before the initial text) goes
    // into every record of that name; the first answers.
    EXPECT_EQ(form->GetNamedValue("shared"), " typedinitial");
    EXPECT_EQ(second->Value, " typedinitial");
    // Name lookup ignores case, and a name with no record gives the empty string.
    EXPECT_EQ(form->GetNamedValue("KEPT"), "as given");
    EXPECT_EQ(form->GetNamedValue("missing"), "");
    form->Close();
    graphstest::Flush();

    // Cancel: OK stays False, whatever the fields hold.
    auto record = Option("Name:", "", "n");
    form = new WNDAskWindow();
    graphstest::WhenModal([&] {
        QTest::keyClicks(form->EditField1s[1]->Widget(), "x");
        QTest::mouseClick(form->BtnCancel->Widget(), Qt::LeftButton);
    });
    form->ShowMe({record}, "t", "");
    EXPECT_FALSE(form->OK);
    form->Close();
    graphstest::Flush();
}

TEST(AdvancedSheet, SetsTheTitleOnlyOnOK) {
    graphstest::Database d;
    // The flag is cleared before and after the test, so no state carries over between tests.
    mCompetitorAnalysis::CompetitorWindowOpened = false;
    WNDCompareGraph* w = WNDCompareGraph::Instance();
    w->Showme(-1);
    w->popTemplates->ListIndex(-1);
    // Each case gives the text to type (null leaves the field as it is), whether OK or Cancel is
    // pressed, the expected title and the expected template index. Cancel keeps the old title and
    // index -1. OK stores the field's text exactly, even when it is empty or holds markup, and
    // sets the index to 0.
    struct Case {
        const char* typed;
        bool ok;
        std::string title;
        int templates;
    } cases[] = {
        {"Ignored", false, "No Website Selected", -1},
        {nullptr, true, "No Website Selected", 0},
        {"", true, "", 0},
        {"Our <b>rivals</b> & us", true, "Our <b>rivals</b> & us", 0},
    };
    for (const Case& c : cases) {
        w->popTemplates->ListIndex(-1);
        graphstest::WhenModal([&] {
            auto* sheet = FindWindow<WNDAdvancedCompare>();
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->Title(), "Advanced Settings");
            // The sheet opens with the whole current title selected.
            EXPECT_EQ(sheet->txtGraphTitle->SelStart(), 0);
            EXPECT_EQ(sheet->txtGraphTitle->SelLength(), w->cGraphCompare->title->Text.str().size());
            if (c.typed) sheet->txtGraphTitle->Text(c.typed);
            QTest::mouseClick((c.ok ? sheet->PushButton1 : sheet->PushButton2)->Widget(), Qt::LeftButton);
        });
        // This click opens the sheet, and the queued step answers the sheet inside its modal loop.
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        graphstest::Flush();
        EXPECT_EQ(w->cGraphCompare->title->Text.str(), c.title);
        EXPECT_EQ(w->popTemplates->ListIndex(), c.templates);
        EXPECT_EQ(FindWindow<WNDAdvancedCompare>(), nullptr);
    }
    // An empty title still draws a 60 x 20 badge (no crash on an empty text).
    fw::Ref<fw::Picture> p = fw::Picture::New(521, 276, 32);
    w->cGraphCompare->DrawGraph(p->Graphics().get());
    mCompetitorAnalysis::CompetitorWindowOpened = false;
}
