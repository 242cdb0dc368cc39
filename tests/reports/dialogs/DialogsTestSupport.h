#pragma once
// Shared by the dialog tests: a reports window stand-in that records what the
// dialogs hand back, installed while a test runs.
#include "../ReportDialogsTestSupport.h"
#include "filters/FilterDetails.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/MenuItem.h"
#include "reports/dialogs/ReportsWindowLink.h"

namespace reporttest {

// The application object with a menu bar holding the Window menu (document
// windows list themselves there) and Edit > Select All.
class ShellScope {
public:
    ShellScope() {
        EnsureApp();
        app = std::make_unique<fw::Application>();
        auto bar = std::make_shared<fw::MenuBar>();
        auto edit = std::make_shared<fw::MenuItem>("Edit");
        edit->Name("EditMenu");
        auto selectAll = std::make_shared<fw::MenuItem>("Select All");
        selectAll->Name("EditSelectAll");
        edit->Append(selectAll);
        bar->Append(edit);
        auto windowMenu = std::make_shared<fw::MenuItem>("Window");
        windowMenu->Name("WindowMenu");
        bar->Append(windowMenu);
        app->MenuBar(bar);
    }
    ~ShellScope() {
        Flush();
        app.reset();
    }
    std::unique_ptr<fw::Application> app;
};

class RecordingReports : public ReportsWindowLink {
public:
    RecordingReports() { ReportsWindowLink::Install(this); }
    ~RecordingReports() override { ReportsWindowLink::Remove(this); }

    void UpdateReport() override { ++updates; }
    void UpdateFilter(const fw::Ref<FilterDetails>& section) override { filters.push_back(section); }
    void UpdateHeader(const fw::Ref<fw::StyledText>& text) override { headers.push_back(text); }
    void UpdateFooter(const fw::Ref<fw::StyledText>& text) override { footers.push_back(text); }
    fw::Dictionary ReportVariables() override { return variables; }

    int updates = 0;
    std::vector<fw::Ref<FilterDetails>> filters;
    std::vector<fw::Ref<fw::StyledText>> headers, footers;
    fw::Dictionary variables;
};

} // namespace reporttest
