// Until the template record is part of the build: the report keeps its
// appearance in a dictionary of its own and the pop-up offers no templates.
#include "WNDReports.h"

#include "controls/TigerButton.h"
#include "preferences/TransportableDictionary.h"
#include "support/Localization.h"
#include "support/kCommonStrings.h"

namespace {
fw::Ref<TransportableDictionary>& PendingAppearance() {
    static fw::Ref<TransportableDictionary> appearance = fw::New<TransportableDictionary>();
    return appearance;
}
} // namespace

void WNDReports::NewCurrentTemplate() {}
fw::Ref<TransportableDictionary> WNDReports::ReportAppearance() {
    return PendingAppearance();
}
fw::Boolean WNDReports::IsTemplateRow(fw::Integer) const {
    return false;
}
void WNDReports::LoadReportsToPopupmenu() {
    popTemplates->AddRow(Localization::kCustom());
    popTemplates->AddSeparator();
    popTemplates->AddSeparator();
    popTemplates->AddRow(kCommonStrings::kSave());
    popTemplates->AddRow(kCommonStrings::kSaveAs());
    popTemplates->AddRow(kCommonStrings::kRename());
    popTemplates->AddRow(kCommonStrings::KDelete());
    popTemplates->ListIndex(0);
}
void WNDReports::SaveReportTemplates() {}
void WNDReports::ReportSave(fw::Integer) {}
void WNDReports::ReportDelete(fw::Integer) {}
void WNDReports::ReportRename(fw::Integer) {}
void WNDReports::ChooseTemplate(fw::Integer) {}
void WNDReports::popTemplates_UserChange() {}
void WNDReports::popTemplates_Change() {}
