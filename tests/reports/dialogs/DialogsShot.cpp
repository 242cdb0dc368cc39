// Not a test: the report dialogs filled with sample content, each saved as a
// PNG in the folder given as the argument, to look at.
#include "reports/dialogs/WNDColumnWidths.h"
#include "reports/dialogs/WNDReportEditor.h"
#include "reports/dialogs/WNDReportOptions.h"
#include "reports/dialogs/WNDVariables.h"

#include "DialogsTestSupport.h"
#include "database/DBGlobals.h"
#include "preferences/Preferences.h"
#include "reports/templates/ReportTemplate.h"

#include <QWidget>

#include <string>

namespace {

std::string g_folder = ".";

void Save(fw::Window* w, const char* name) {
    w->Show();
    reporttest::WaitExposed(w->Widget());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w->Widget()->grab().save(QString::fromStdString(g_folder + "/" + name));
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_folder = argv[1];
    reporttest::ShellScope shell;
    Preferences::TestSetup();
    DBGlobals::SetColumns();
    reporttest::RecordingReports reports;
    const char* vars[][2] = {{"(%URL%)", "www.example.org"},
                             {"(%TODAY%)", "Sunday, December 13, 2026"},
                             {"(%TIME%)", "7:40:00 PM"},
                             {"(%DAY%)", "13"},
                             {"(%MONTH%)", "12"},
                             {"(%YEAR%)", "2026"},
                             {"(%-Client%)", "ACME Inc."}};
    for (auto& v : vars)
        reports.variables.Value(v[0], v[1]);

    Save(WNDVariables::Instance(), "variables.png");

    auto* widths = WNDColumnWidths::Instance();
    FilterDetails section;
    section.Columns = "keyword,rank,change,lastrank,foundurl";
    section.ColumnWidths = "120,40";
    reporttest::WhenModal([widths] {
        Save(widths, "column-widths.png");
        widths->Hide();
    });
    widths->ShowMe(section, nullptr);

    auto described = fw::New<FilterDetails>();
    described->FIltername = "My Top Ranking Keywords";
    described->Description = "These keywords rank in the first ten results of every engine we check.";
    auto* editor = WNDReportEditor::Instance();
    editor->ShowMe(described, "filter");
    Save(editor, "editor.png");
    editor->CloseNow();

    auto tmpl = fw::New<ReportTemplate>();
    reporttest::WhenModal([] {
        auto* w = WNDReportOptions::Instance();
        Save(w, "appearance.png");
        w->Hide();
    });
    WNDReportOptions::ShowMe(nullptr, tmpl);
    return 0;
}
