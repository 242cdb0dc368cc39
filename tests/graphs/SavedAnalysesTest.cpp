// Saved competitor analyses: saving through the form (typing, then OK),
// loading from the pop-up, deleting with the confirmation, and preferences
// holding damaged records.
#include "GraphsTestSupport.h"

#include "chart/control/cText.h"
#include "controls/TigerButton.h"
#include "framework/gui/PushButton.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/cLSTLibraryList.h"
#include "graphs/mCompetitorAnalysis.h"
#include "mainwindow/cLSTWebSites.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"

#include <QtTest/QTest>

using graphstest::ClickControl;
using graphstest::ScriptedMenus;
using graphstest::TickRow;

namespace {

// Walks the open windows in index order and returns the first whose dynamic type is W, or nullptr
// if there is none. The modal callbacks use it to reach the form that the click has just opened.
template <class W> W* FindWindow() {
    for (int i = 0; i < fw::Window::WindowCount(); ++i)
        if (auto* w = dynamic_cast<W*>(fw::Window::WindowAt(i))) return w;
    return nullptr;
}

// Reads the object stored under the templates key and downcasts it to an array. The result is null
// when nothing is stored or the store is another kind, so callers assert on it before calling
// Count.
fw::Ref<TransportableArray> Stored() {
    return std::dynamic_pointer_cast<TransportableArray>(
        Preferences::ObjectValue(mCompetitorAnalysis::kTemplatesKey).shared());
}

std::string Text(const fw::Ref<TransportableDictionary>& d, const char* key) {
    auto* s = dynamic_cast<TransportableString*>(d->Value(key).get());
    return s ? s->Value.str() : "<none>";
}

class SavedAnalyses : public ::testing::Test {
protected:
    // Builds two engines and two sites, each site with the same three words. Mine is checked
    // against "Alpha" and rival against "Beta", so a saved record's engine tells which set-up it
    // came from.
    void SetUp() override {
        engine = d.Engine("Alpha", "ZZ");
        other = d.Engine("Beta", "ZY");
        mine = d.Site("www.mine.example");
        rival = d.Site("www.rival.example");
        for (int k = 0; k < 3; ++k) {
            const std::string word = "word" + std::to_string(k);
            mineKeywords.push_back(d.Keyword(word.c_str(), mine));
            rivalKeywords.push_back(d.Keyword(word.c_str(), rival));
            // Ranks are 3 + k, so mine gets 3, 4, 5 and rival gets 5, 6, 7.
            d.Check(mineKeywords.back(), mine, engine, 3 + k, "http://www.mine.example/",
                    "2024-01-01 09:00:00");
            d.Check(rivalKeywords.back(), rival, other, 5 + k, "http://www.rival.example/",
                    "2024-01-01 09:00:00");
        }
        d.db->CommitDB();
        // The static flag is cleared here and in TearDown, so a window opened in one test does not
        // carry over to the next.
        mCompetitorAnalysis::CompetitorWindowOpened = false;
    }
    void TearDown() override { mCompetitorAnalysis::CompetitorWindowOpened = false; }

    // Flush lets pending events run, so the lists are filled before the test reads them.
    WNDCompareGraph* Open(fw::Int64 site = -1) {
        WNDCompareGraph* w = WNDCompareGraph::Instance();
        w->Showme(site);
        graphstest::Flush();
        return w;
    }
    // Presses "Save Analysis...", types `name` into the form and presses OK
    // (or Cancel).
    void Save(WNDCompareGraph* w, const char* name, bool ok = true) {
        // Stays false unless the modal callback really ran. A click that opens no form therefore
        // fails the check below instead of passing silently.
        bool answered = false;
        // The callback must be registered before the click, because the click enters a modal loop
        // that returns only once the form is answered.
        graphstest::WhenModal([&] {
            WNDAskWindow* form = FindWindow<WNDAskWindow>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Title(), "Template Title");
            EXPECT_EQ(form->Height(), 164);
            // The second edit field is the title field. It is focused here on purpose;
            // TypingAtOnceNamesTheAnalysis covers the form's own initial focus.
            auto* field = form->EditField1s[1];
            field->SetFocus();
            QTest::keyClicks(field->Widget(), name);
            QTest::mouseClick(ok ? form->BtOK->Widget() : form->BtnCancel->Widget(), Qt::LeftButton);
            answered = true;
        });
        ClickControl(w->TBSaveAnalysis, 10, 10);
        EXPECT_TRUE(answered);
        graphstest::Flush();
    }
    // ScriptedMenus answers the next pop-up with the given row, and it lives only for this click.
    // Row 0 is "Custom Analysis", and stored analyses start at row 2, since a store with no
    // records lists two rows.
    void Choose(WNDCompareGraph* w, int row) {
        ScriptedMenus menus({row});
        ClickControl(w->popTemplates, 10, 10);
    }

    graphstest::Database d;
    fw::Int64 engine = 0, other = 0, mine = 0, rival = 0;
    std::vector<fw::Int64> mineKeywords, rivalKeywords;
};

} // namespace

// The form opens with the focus in its title field: typing at once, without
// a click into the field first, names the analysis.
TEST_F(SavedAnalyses, TypingAtOnceNamesTheAnalysis) {
    WNDCompareGraph* w = Open(mine);
    TickRow(w->LSTKeywords, 1);
    graphstest::WhenModal([&] {
        WNDAskWindow* form = FindWindow<WNDAskWindow>();
        ASSERT_NE(form, nullptr);
        // Types into whatever widget holds the focus once the form is active. The stored MyName
        // then proves that this widget was the title field.
        ASSERT_TRUE(graphstest::WaitFor([&] { return form->Active() && QApplication::focusWidget(); }));
        QTest::keyClicks(QApplication::focusWidget(), "Typed at once");
        QTest::mouseClick(form->BtOK->Widget(), Qt::LeftButton);
    });
    ClickControl(w->TBSaveAnalysis, 10, 10);
    graphstest::Flush();
    auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Count(), 1);
    EXPECT_EQ(Text(std::dynamic_pointer_cast<TransportableDictionary>(stored->Item(0).shared()), "MyName"),
              "Typed at once");
}

TEST_F(SavedAnalyses, SaveLoadAndDelete) {
    WNDCompareGraph* w = Open(mine);
    // Ticking rows 1 and 3 selects mineKeywords[0] and mineKeywords[2], as the keywordIDs check
    // below shows.
    TickRow(w->LSTKeywords, 1);
    TickRow(w->LSTKeywords, 3);
    {
        ScriptedMenus menus({3}); // "20"
        ClickControl(w->popRank, 10, 9);
    }
    Save(w, "First 'one'");
    auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Count(), 1);
    auto first = std::dynamic_pointer_cast<TransportableDictionary>(stored->Item(0).shared());
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first, "MyName"), "First 'one'");
    // Keyword ids are saved as one comma-joined string in list order; ids 7 and 9 would give
    // "7,9".
    EXPECT_EQ(Text(first, "keywordIDs"), (fw::Str(mineKeywords[0]) + "," + fw::Str(mineKeywords[2])).str());
    EXPECT_EQ(Text(first, "websiteIDs"), fw::Str(mine).str());
    EXPECT_EQ(Text(first, "Title"), "Compare Keywords");
    EXPECT_EQ(dynamic_cast<TransportableInt64*>(first->Value("searchEngineID").get())->Value, engine);
    EXPECT_EQ(dynamic_cast<TransportableInteger*>(first->Value("MaxRank").get())->Value, 20);
    // After a save, the new record is selected in the pop-up and delete becomes available.
    EXPECT_EQ(w->popTemplates->ListIndex(), 2);
    EXPECT_EQ(w->popTemplates->text, "First 'one'");
    EXPECT_TRUE(w->TBDeleteAnalysis->Enabled());

    // Cancel and an empty name save nothing.
    Save(w, "Never", false);
    // An empty name still presses OK, yet the count below stays at one.
    Save(w, "");
    EXPECT_EQ(Stored()->Count(), 1);

    // Another set-up, saved under the same name: two rows, each its own record.
    TickRow(w->LSTWebsites, w->LSTWebsites->GetWebsiteRowByID(mine));
    TickRow(w->LSTWebsites, w->LSTWebsites->GetWebsiteRowByID(rival));
    TickRow(w->LSTKeywords, 2);
    {
        // The engine row is looked up by its row tag, so the test does not depend on the order of
        // the engine list.
        const int beta = w->PopSearchEngines->GetRowByRowTag(fw::Variant(other));
        ScriptedMenus menus({beta});
        ClickControl(w->PopSearchEngines, 10, 9);
    }
    {
        ScriptedMenus menus({0}); // Max Ranking
        ClickControl(w->popRank, 10, 9);
    }
    Save(w, "First 'one'");
    // The pop-up grows to four rows: the two fixed rows plus the two records that share one name.
    ASSERT_EQ(Stored()->Count(), 2);
    EXPECT_EQ(w->popTemplates->ListCount(), 4);

    // Choosing "Custom Analysis" keeps everything and disables delete.
    Choose(w, 0);
    EXPECT_FALSE(w->TBDeleteAnalysis->Enabled());
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(rivalKeywords[1]));

    // Loading the first one brings its set-up back.
    w->cGraphCompare->TitleChange("Something else");
    Choose(w, 2);
    EXPECT_TRUE(w->TBDeleteAnalysis->Enabled());
    EXPECT_EQ(w->cGraphCompare->title->Text, "Compare Keywords");
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), fw::Str(mine));
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(mineKeywords[0]) + "," + fw::Str(mineKeywords[2]));
    EXPECT_EQ(w->PopSearchEngines->RowTag(w->PopSearchEngines->ListIndex()).Int64Value(), engine);
    EXPECT_EQ(w->popRank->text, "20");
    // The curve count matches the two keywords that loading restored.
    EXPECT_EQ(w->cGraphCompare->NumberOfCurves(), 2);
    // Loading does not touch the memory of single ticks.
    EXPECT_EQ(w->CheckedKeywords[rivalKeywords[1]], true);

    // Deleting asks first; Cancel keeps it.
    d.dialogs->answers.push_back(1);
    ClickControl(w->TBDeleteAnalysis, 10, 10);
    EXPECT_EQ(Stored()->Count(), 2);
    ASSERT_FALSE(d.dialogs->shown.empty());
    EXPECT_EQ(d.dialogs->shown.back().Main,
              "Are you sure you want to delete this custom competitors analysis?");
    EXPECT_EQ(d.dialogs->shown.back().Informative, "This action can not be undone.");
    EXPECT_TRUE(d.dialogs->shown.back().Sheet);
    ClickControl(w->TBDeleteAnalysis, 10, 10); // answered with the action button
    // Deleting removed the selected record (the first save), so the one left is the rival set-up
    // with the Beta engine.
    ASSERT_EQ(Stored()->Count(), 1);
    EXPECT_EQ(dynamic_cast<TransportableInt64*>(
                  std::dynamic_pointer_cast<TransportableDictionary>(Stored()->Item(0).shared())
                      ->Value("searchEngineID")
                      .get())
                  ->Value,
              other);
    // After a delete, the pop-up returns to "Custom Analysis", delete is disabled, and the list
    // drops to three rows.
    EXPECT_EQ(w->popTemplates->ListIndex(), 0);
    EXPECT_FALSE(w->TBDeleteAnalysis->Enabled());
    EXPECT_EQ(w->popTemplates->ListCount(), 3);

    // The next window lists what is stored.
    w->Close();
    graphstest::Flush();
    // Reopening with no site shows that the pop-up is rebuilt from the stored preferences.
    w = Open();
    EXPECT_EQ(w->popTemplates->ListCount(), 3);
    EXPECT_EQ(w->popTemplates->List(2), "First 'one'");
    Choose(w, 2);
    // Nothing is queued this time, so the confirmation is accepted as it was at the second click
    // above.
    ClickControl(w->TBDeleteAnalysis, 10, 10);
    EXPECT_EQ(Stored()->Count(), 0);
    EXPECT_EQ(w->popTemplates->ListCount(), 2);
}

TEST_F(SavedAnalyses, DamagedRecordsLoadWhatTheyCan) {
    auto arr = std::make_shared<TransportableArray>();
    // Appends each record to the array in call order. Record 2 has no name and gets no row, so
    // records 0, 1 and 3 become pop-up rows 2, 3 and 4.
    auto record = [&](std::initializer_list<std::pair<const char*, TransportableItemRef>> items) {
        auto dict = std::make_shared<TransportableDictionary>();
        for (const auto& [k, v] : items)
            dict->Value(k, v);
        arr->Append(dict);
        return dict;
    };
    auto S = [](const std::string& s) { return std::make_shared<TransportableString>(fw::String(s)); };
    // 0: words, negative, huge and deleted ids; a rank no row offers.
    record({{"MyName", S("Damaged ids")},
            {"searchEngineID", std::make_shared<TransportableInt64>(99999)},
            {"websiteIDs", S("abc,-4,99999999999999999999999," + std::to_string(rival) + ",")},
            {"keywordIDs", S("x," + std::to_string(rivalKeywords[2]) + ",-1,123456")},
            {"MaxRank", std::make_shared<TransportableInteger>(37)}});
    // 1: no engine.
    record({{"MyName", S("No engine")}, {"Title", S("Kept?")}});
    // 2: no name: no row.
    record({{"Title", S("Nameless")}});
    // 3: no title, no ids.
    record({{"MyName", S("Bare")}, {"searchEngineID", std::make_shared<TransportableInt64>(other)}});
    // The store is written before the window opens, so the window lists these records when it is
    // built.
    Preferences::SetObjectValue(mCompetitorAnalysis::kTemplatesKey, arr);
    // Checked again at the end to show that loading touches only the templates key.
    Preferences::SetStringValue("Unrelated", "kept");

    WNDCompareGraph* w = Open(mine);
    ASSERT_EQ(w->popTemplates->ListCount(), 2 + 3);
    // Remembered so the test can show that the unknown engine 99999 leaves the engine choice
    // alone.
    const int engineRow = w->PopSearchEngines->ListIndex();
    // Row 2 is record 0. From "abc,-4,<huge>,rival," only rival's id survives, and from the
    // keyword ids only rivalKeywords[2] survives.
    Choose(w, 2);
    EXPECT_EQ(w->PopSearchEngines->ListIndex(), engineRow); // unknown engine skipped
    // No row offers 37, so the text shows it while the selected index stays at 0.
    EXPECT_EQ(w->popRank->text, "37");                      // shown, choice unchanged
    EXPECT_EQ(w->popRank->ListIndex(), 0);
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), fw::Str(rival));
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(rivalKeywords[2]));
    // Bad ids and an unknown engine in record 0 are skipped without any message.
    EXPECT_TRUE(d.Messages().empty());

    w->cGraphCompare->TitleChange("Mine");
    // Row 3 is record 1. Its title is applied, then the missing engine is reported and the checked
    // sites stay as they were.
    Choose(w, 3);
    ASSERT_EQ(d.Messages().size(), 1u);
    EXPECT_EQ(d.Messages()[0], "Error loading template. Could not find search engine.");
    EXPECT_EQ(w->cGraphCompare->title->Text, "Kept?");
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), fw::Str(rival)); // unchanged

    // Row 4 is record 3, "Bare". With no title the old one stays, with no ids nothing is checked
    // and no keywords are listed, and its engine is selected.
    Choose(w, 4);
    EXPECT_EQ(w->cGraphCompare->title->Text, "Kept?"); // no title: kept
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), "");
    EXPECT_EQ(w->LSTKeywords->ListCount(), 0);
    EXPECT_EQ(w->PopSearchEngines->RowTag(w->PopSearchEngines->ListIndex()).Int64Value(), other);
    EXPECT_EQ(Preferences::StringValue("Unrelated", ""), "kept");
}

TEST_F(SavedAnalyses, WrongKindsInTheStore) {
    // An element of another kind ends the listing; the window stays usable.
    auto arr = std::make_shared<TransportableArray>();
    auto first = std::make_shared<TransportableDictionary>();
    first->Value("MyName", std::make_shared<TransportableString>("Before"));
    arr->Append(first);
    // A string in the middle of the array ends the listing. The count below is three (two fixed
    // rows plus "Before"), so the third element is never listed.
    arr->Append(std::make_shared<TransportableString>("not a record"));
    arr->Append(first);
    Preferences::SetObjectValue(mCompetitorAnalysis::kTemplatesKey, arr);
    WNDCompareGraph* w = Open(mine);
    EXPECT_EQ(w->popTemplates->ListCount(), 3);
    // Ticking still works after the bad element, which shows the window stays usable.
    TickRow(w->LSTKeywords, 1);
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(mineKeywords[0]));
    w->Close();
    graphstest::Flush();

    // A store that is not an array: nothing listed; deleting reports it;
    // saving replaces it with an array.
    Preferences::SetObjectValue(mCompetitorAnalysis::kTemplatesKey,
                                std::make_shared<TransportableString>("x"));
    fw::Ref<TransportableArray> loaded = std::make_shared<TransportableArray>();
    auto before = loaded;
    mCompetitorAnalysis::LoadTemplates(loaded);
    // This compares the pointers, not the contents: a store that is not an array leaves the
    // caller's array object in place.
    EXPECT_EQ(loaded, before);
    w = Open(mine);
    EXPECT_EQ(w->popTemplates->ListCount(), 2);
    // Deleting from a non-array store posts the error message checked below.
    mCompetitorAnalysis::RemoveTemplate(0);
    EXPECT_EQ(d.Messages(), std::vector<std::string>{"Error: Tried to delete a non-existant template."});
    // Saving writes a fresh array holding one record in place of the string.
    Save(w, "Fresh");
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Count(), 1);
    // Missing store: an empty array for the reports.
    Preferences::SetObjectValue(mCompetitorAnalysis::kTemplatesKey, nullptr);
    // With nothing stored, LoadTemplates fills a null reference with an empty array.
    loaded = nullptr;
    mCompetitorAnalysis::LoadTemplates(loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count(), 0);
}
