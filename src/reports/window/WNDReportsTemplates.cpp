// The report templates of the window: the pop-up's rows, choosing, saving,
// renaming and deleting templates, and storing them when the window closes.
#include "WNDReports.h"

#include "controls/EnhancedCheckbox.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "filters/FilterDetails.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "reports/templates/ReportTemplate.h"
#include "reports/templates/WNDAskReportName.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/kCommonStrings.h"

#include "framework/gui/Desktop.h"

using fw::Integer;
using fw::String;

namespace {

// Builds a new dictionary holding each key of the source with its value, so a new template's key
// set is separate from the current one's. A null source gives an empty dictionary.
fw::Ref<TransportableDictionary> CopyOf(const fw::Ref<TransportableDictionary>& source) {
    auto copy = fw::New<TransportableDictionary>();
    if (!source) return copy;
    for (Integer i = 0; i < source->Count(); ++i)
        copy->Value(source->Key(i), source->Value(source->Key(i)));
    return copy;
}

} // namespace

void WNDReports::NewCurrentTemplate() {
    CurrentReportTemplate = fw::New<ReportTemplate>();
}

fw::Ref<TransportableDictionary> WNDReports::ReportAppearance() {
    return CurrentReportTemplate ? CurrentReportTemplate->Properties : nullptr;
}

// Template rows are recognised by their tag being a ReportTemplate, so separators, command rows
// and out-of-range rows are never template rows.
fw::Boolean WNDReports::IsTemplateRow(Integer row) const {
    if (row < 0 || row >= popTemplates->ListCount()) return false;
    return popTemplates->RowTag(row).IsA<ReportTemplate>();
}

// The pop-up's layout is: row 0 Custom, row 1 separator, one row per stored template, a separator,
// then Save, Save As, Rename and Delete as the last four rows. The other methods locate rows by
// this layout.
void WNDReports::LoadReportsToPopupmenu() {
    const TransportableItemRef stored = Preferences::ObjectValue("ReportTemplates");
    popTemplates->AddRow(Localization::kCustom());
    popTemplates->AddSeparator();
    if (auto templates = fw::RefCast<TransportableArray>(stored)) {
        for (Integer i = 0; i < templates->Count(); ++i)
            if (auto t = fw::RefCast<ReportTemplate>(templates->Item(i)))
                AddObjectRow(popTemplates, t->ReportName, t);
    }
    popTemplates->AddSeparator();
    popTemplates->AddRow(kCommonStrings::kSave());
    popTemplates->AddRow(kCommonStrings::kSaveAs());
    popTemplates->AddRow(kCommonStrings::kRename());
    popTemplates->AddRow(kCommonStrings::KDelete());
    popTemplates->ListIndex(0);
}

// Walks from row 2 until the first row that is not a template, which is the separator after the
// templates.
void WNDReports::SaveReportTemplates() {
    auto templates = fw::New<TransportableArray>();
    for (Integer row = 2; IsTemplateRow(row); ++row)
        templates->Append(TagObject<ReportTemplate>(popTemplates->RowTag(row)));
    Preferences::SetObjectValue("ReportTemplates", templates);
}

// Passing -1 means Save As. A row that is not a template, such as Custom, is also treated as Save
// As, so it asks for a name.
void WNDReports::ReportSave(Integer row) {
    if (row >= 0 && !IsTemplateRow(row)) row = -1;
    fw::Ref<ReportTemplate> target;
    String name;
    WNDAskReportName* prompt = nullptr;
    if (row < 0) {
        prompt = WNDAskReportName::Instance();
        prompt->ShowMe(this);
        if (!prompt->OK) {
            // Nothing saved; the pop-up goes back to the row chosen before.
            popTemplates->ListIndex(popTemplates->LastSelectedIndex);
            return;
        }
        name = prompt->ReportName;
        target = fw::New<ReportTemplate>();
        // The new template starts from a copy of the current appearance rather than sharing its
        // dictionary.
        target->Properties = CopyOf(CurrentReportTemplate ? CurrentReportTemplate->Properties : nullptr);
    } else {
        target = TagObject<ReportTemplate>(popTemplates->RowTag(row));
        name = target->ReportName;
    }

    if (!name.empty()) {
        // The template's sections are replaced by copies of every section in the list. A header or
        // footer is kept only when its checkbox is on and text exists; otherwise it is cleared.
        target->ClearFilters();
        for (Integer r = 0; r < LSTFilters->ListCount(); ++r)
            if (auto section = SectionOfRow(r)) target->AddFilter(fw::New<FilterDetails>(*section));
        target->Header = nullptr;
        if (chkUseHeader->Value() && reportHeader) {
            target->Header = fw::New<fw::StyledText>();
            target->Header->RTFData(reportHeader->RTFData());
        }
        target->Footer = nullptr;
        if (chkUseFooter->Value() && reportFooter) {
            target->Footer = fw::New<fw::StyledText>();
            target->Footer->RTFData(reportFooter->RTFData());
        }
        target->ReportName = name;
        if (row < 0) {
            // The insert goes just before the separator that precedes the four commands. For
            // example, with two templates the count is 9, so the new row goes in at 4.
            const Integer at = popTemplates->ListCount() - 5;
            popTemplates->InsertRow(at, name);
            popTemplates->RowTag(at, target);
        }
    }
    if (prompt) prompt->Close();
    if (row < 0) {
        CurrentReportTemplate = target;
        // After the insert the count has grown by one, so count minus 6 is the new row. With the
        // example above, 10 - 6 = 4.
        popTemplates->ListIndex(popTemplates->ListCount() - 6);
    } else {
        popTemplates->ListIndex(row);
    }
    SetSaved();
}

// Only a template row can be deleted, and only when the confirmation box returns 6. Any other row
// just beeps. The pop-up returns to Custom in every case.
void WNDReports::ReportDelete(Integer row) {
    if (IsTemplateRow(row)) {
        if (MGlobals::MsgBox(Localization::kConfirmDeleteTemplate(), 20, this) == 6)
            popTemplates->RemoveRow(row);
    } else {
        fw::Beep();
    }
    popTemplates->ListIndex(0);
}

// An empty or cancelled name leaves the template as it was. The pop-up returns to the renamed row,
// not to the command.
void WNDReports::ReportRename(Integer row) {
    if (IsTemplateRow(row)) {
        WNDAskReportName* prompt = WNDAskReportName::Instance();
        prompt->ShowMe(this);
        if (prompt->OK && !prompt->ReportName.empty()) {
            TagObject<ReportTemplate>(popTemplates->RowTag(row))->ReportName = prompt->ReportName;
            popTemplates->SetList(row, prompt->ReportName);
        }
        prompt->Close();
    }
    popTemplates->ListIndex(row);
}

// DontSetSaved is set before anything else. The checkboxes change without firing their actions, so
// the report is rendered once, at the end.
void WNDReports::ChooseTemplate(Integer row) {
    DontSetSaved = true;
    auto chosen = TagObject<ReportTemplate>(popTemplates->RowTag(row));
    if (!chosen) return;
    LSTFilters->DeleteAllRows();
    for (Integer i = 0; i < chosen->filterCount(); ++i)
        if (auto section = chosen->GetFilter(i)) AddFilterToList(section);
    chkUseFooter->SetValueNoAction(chosen->Footer != nullptr);
    chkUseHeader->SetValueNoAction(chosen->Header != nullptr);
    reportFooter = chosen->Footer;
    reportHeader = chosen->Header;
    CurrentReportTemplate = chosen;
    UpdateReport();
}

// Row 0 (Custom) does nothing. Save and Rename act on LastSelectedIndex, the row chosen before the
// command. Save As ignores it.
void WNDReports::popTemplates_UserChange() {
    // The commands are the last four rows, told apart by their place, so that
    // a template named like a command is still a template.
    const Integer row = popTemplates->ListIndex();
    const Integer count = popTemplates->ListCount();
    if (row == 0) return;
    if (row == count - 3)
        ReportSave(-1);
    else if (row == count - 4)
        ReportSave(popTemplates->LastSelectedIndex);
    else if (row == count - 1)
        ReportDelete(popTemplates->LastSelectedIndex);
    else if (row == count - 2)
        ReportRename(popTemplates->LastSelectedIndex);
    else if (IsTemplateRow(row))
        ChooseTemplate(row);
}

// A pop-up that is not fully built has fewer than 7 rows. Save, Rename and Delete are enabled only
// while a template is selected; Save As stays enabled.
void WNDReports::popTemplates_Change() {
    const Integer count = popTemplates->ListCount();
    if (count < 7) return;
    const bool on = IsTemplateRow(popTemplates->ListIndex());
    for (Integer row : {count - 1, count - 2, count - 4}) {
        if (on)
            popTemplates->EnableRow(row);
        else
            popTemplates->DisableRow(row);
    }
}
