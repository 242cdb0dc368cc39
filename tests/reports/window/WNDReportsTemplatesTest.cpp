// The template pop-up of the reports window: save, save as, rename, delete,
// a template named like a command, and closing with unsaved changes.
#include "../ReportsTestSupport.h"

#include "reports/render/ReportUpdater.h"
#include "reports/templates/ReportTemplate.h"
#include "reports/templates/WNDAskReportName.h"
#include "reports/window/WNDReports.h"

#include "controls/EnhancedCheckbox.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/TransportableArray.h"

#include "framework/gui/PushButton.h"
#include "framework/threads/Timer.h"

#include <QTimer>

using namespace reportstest;

namespace {

struct Site : ReportDatabase {
    Site() {
        const fw::Int64 k = AddKeyword("blue widgets");
        AddCheck(fw::Date(2024, 3, 8, 10, 0, 0), {k, 1, 3, "http://www.example.com/a", "A", true, 5, 2});
        auto filters = fw::New<TransportableArray>();
        filters->Append(Filter("Top Ten", "rank <= 10", "keyword,rank", "name"));
        filters->Append(Filter("All Ranks", "rank > 0", "keyword,foundurl,rank", "name"));
        Preferences::SetObjectValue("Filters", filters);
    }
    WNDReports* Open() {
        WNDReports* w = WNDReports::Instance();
        w->ShowMe(site);
        WaitFor([w] {
            return w->ThreadUpdater && w->ThreadUpdater->State() == fw::Thread::NotRunning &&
                   w->TMRReDoScan->Mode() == 0;
        });
        return w;
    }
};

// Answers the next name prompt: a name presses OK, nullptr presses Cancel.
void AnswerPrompt(const char* name) {
    const std::string text = name ? name : "";
    const bool ok = name != nullptr;
    QTimer::singleShot(20, [text, ok] {
        WNDAskReportName* p = WNDAskReportName::Instance();
        if (!p->Visible()) return AnswerPrompt(ok ? text.c_str() : nullptr);
        if (ok) {
            p->txtName->Text(text);
            p->PBOK->Push();
        } else {
            p->PushButton2->Push();
        }
    });
}

// The user picks a row of the template pop-up.
void Choose(WNDReports* w, fw::Integer row) {
    w->popTemplates->LastSelectedIndex = w->popTemplates->ListIndex();
    if (row == w->popTemplates->ListIndex()) return;
    w->popTemplates->ListIndex(row);
    w->popTemplates_UserChange();
}

fw::Integer RowOf(WNDReports* w, const char* text) {
    for (fw::Integer i = 0; i < w->popTemplates->ListCount(); ++i)
        if (w->popTemplates->List(i).ExactEquals(text)) return i;
    return -1;
}

fw::Ref<TransportableArray> Stored() {
    return fw::RefCast<TransportableArray>(Preferences::ObjectValue("ReportTemplates"));
}

TEST(WNDReportsTemplatesTest, SaveAsFromCustomMakesATemplateAndClosingStoresIt) {
    Site db;
    WNDReports* w = db.Open();
    TigerButton* pop = w->popTemplates;
    ASSERT_EQ(pop->ListCount(), 7);
    EXPECT_EQ(pop->ListIndex(), 0);
    EXPECT_FALSE(pop->RowEnabled(3));
    EXPECT_TRUE(pop->RowEnabled(4));
    EXPECT_FALSE(pop->RowEnabled(5));
    EXPECT_FALSE(pop->RowEnabled(6));

    // Cancelled: nothing saved, "Custom" again; a second try asks again.
    w->AddNewReportText();
    AnswerPrompt(nullptr);
    Choose(w, RowOf(w, "Save As..."));
    EXPECT_EQ(pop->ListCount(), 7);
    EXPECT_EQ(pop->ListIndex(), 0);
    EXPECT_TRUE(w->templateModified);

    AnswerPrompt("Weekly");
    Choose(w, RowOf(w, "Save As..."));
    ASSERT_EQ(pop->ListCount(), 8);
    EXPECT_EQ(pop->List(2).str(), "Weekly");
    EXPECT_EQ(pop->ListIndex(), 2);
    EXPECT_TRUE(pop->RowEnabled(pop->ListCount() - 4));
    EXPECT_FALSE(w->templateModified);
    auto saved = TagObject<ReportTemplate>(pop->RowTag(2));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved, w->CurrentReportTemplate);
    ASSERT_EQ(saved->filterCount(), 3);
    EXPECT_NE(saved->GetFilter(0).get(), w->SectionOfRow(0).get()) << "the template holds copies";

    // Editing after the save does not reach the template.
    w->SectionOfRow(0)->FIltername = "Changed";
    EXPECT_EQ(saved->GetFilter(0)->FIltername.str(), "Top Ten");

    db.dialogs->answers.push_back(2); // "Don't Save"
    EXPECT_TRUE(w->Close());
    auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Count(), 1);
    auto t = fw::RefCast<ReportTemplate>(stored->Item(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ReportName.str(), "Weekly");
    EXPECT_EQ(t->GetFilter(0)->FIltername.str(), "Top Ten");
}

TEST(WNDReportsTemplatesTest, ChoosingSavingRenamingAndDeleting) {
    Site db;
    // Two stored templates, one named like a command.
    auto stored = fw::New<TransportableArray>();
    for (const char* name : {"Delete", "Monthly"}) {
        auto t = fw::New<ReportTemplate>();
        t->ReportName = name;
        t->AddFilter(Filter((std::string(name) + " section").c_str(), "", "", ""));
        if (std::string(name) == "Monthly") {
            t->Footer = fw::New<fw::StyledText>();
            t->Footer->Text("Footer");
        }
        stored->Append(t);
    }
    Preferences::SetObjectValue("ReportTemplates", stored);
    WNDReports* w = db.Open();
    TigerButton* pop = w->popTemplates;
    ASSERT_EQ(pop->ListCount(), 9);

    // A template named "Delete" is loaded, not taken for the command.
    Choose(w, 2);
    ASSERT_EQ(w->LSTFilters->ListCount(), 1);
    EXPECT_EQ(w->LSTFilters->List(0).str(), "Delete section");
    EXPECT_EQ(pop->ListCount(), 9);
    EXPECT_TRUE(pop->RowEnabled(pop->ListCount() - 1));

    // Choosing a template: its sections, footer ticked, the render does not
    // count as a change.
    Choose(w, 3);
    EXPECT_EQ(w->LSTFilters->List(0).str(), "Monthly section");
    EXPECT_TRUE(w->chkUseFooter->Value());
    EXPECT_FALSE(w->chkUseHeader->Value());
    EXPECT_TRUE(w->DontSetSaved || !w->templateModified);
    WaitFor([w] { return !w->ThreadUpdater || w->ThreadUpdater->State() == fw::Thread::NotRunning; });
    EXPECT_FALSE(w->templateModified);

    // Save overwrites the chosen template without a prompt.
    w->AddNewReportText();
    EXPECT_TRUE(w->templateModified);
    Choose(w, RowOf(w, "Save"));
    EXPECT_FALSE(w->templateModified);
    EXPECT_EQ(pop->ListIndex(), 3);
    auto monthly = TagObject<ReportTemplate>(pop->RowTag(3));
    EXPECT_EQ(monthly->filterCount(), 2);
    EXPECT_TRUE(monthly->Footer);

    // Rename: cancelled keeps the name; OK changes name and row text.
    AnswerPrompt(nullptr);
    Choose(w, RowOf(w, "Rename"));
    EXPECT_EQ(pop->List(3).str(), "Monthly");
    EXPECT_EQ(pop->ListIndex(), 3);
    AnswerPrompt("Quarterly");
    Choose(w, RowOf(w, "Rename"));
    EXPECT_EQ(pop->List(3).str(), "Quarterly");
    EXPECT_EQ(monthly->ReportName.str(), "Quarterly");
    EXPECT_EQ(pop->ListIndex(), 3);

    // Delete: Cancel keeps it; the action button removes it; "Custom" after both.
    db.dialogs->answers.push_back(1);
    Choose(w, pop->ListCount() - 1);
    EXPECT_EQ(pop->ListCount(), 9);
    EXPECT_EQ(pop->ListIndex(), 0);
    Choose(w, 3);
    db.dialogs->answers.push_back(0);
    Choose(w, pop->ListCount() - 1);
    EXPECT_EQ(pop->ListCount(), 8);
    EXPECT_EQ(pop->ListIndex(), 0);
    EXPECT_EQ(w->LSTFilters->List(0).str(), "Monthly section") << "the sections stay";
    EXPECT_EQ(db.dialogs->shown.back().Main.str(),
              "Are you sure you want to permanently delete this report template?");
}

TEST(WNDReportsTemplatesTest, ClosingWithUnsavedChangesAsks) {
    Site db;
    WNDReports* w = db.Open();
    EXPECT_TRUE(w->Close()) << "nothing changed: no question";
    EXPECT_TRUE(db.dialogs->shown.empty());

    w = db.Open();
    w->AddNewReportText();
    // Cancel keeps the window, still changed.
    db.dialogs->answers.push_back(1);
    EXPECT_FALSE(w->Close());
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main.str(),
              "Do you want to save changes to this report template before closing?");
    EXPECT_EQ(db.dialogs->shown[0].Buttons, (std::vector<fw::String>{"Save", "Don\u2019t Save", "Cancel"}));
    EXPECT_TRUE(w->templateModified);
    EXPECT_EQ(w->LSTFilters->ListCount(), 3);

    // Save with "Custom" asks for a name; a cancelled prompt keeps the window open.
    db.dialogs->answers.push_back(0);
    AnswerPrompt(nullptr);
    EXPECT_FALSE(w->Close());
    EXPECT_TRUE(WNDReports::IsOpen());

    // Save with a name closes and stores the template.
    db.dialogs->answers.push_back(0);
    AnswerPrompt("Kept");
    EXPECT_TRUE(w->Close());
    ASSERT_TRUE(Stored());
    ASSERT_EQ(Stored()->Count(), 1);
    EXPECT_EQ(fw::RefCast<ReportTemplate>(Stored()->Item(0))->ReportName.str(), "Kept");
}

} // namespace
