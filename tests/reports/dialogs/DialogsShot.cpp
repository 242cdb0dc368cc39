// Not a test: the report dialogs filled with sample content, each saved as a
// PNG in the folder given as the argument, to look at.
#include "reports/dialogs/WNDAddressBook.h"
#include "reports/dialogs/WNDColumnWidths.h"
#include "reports/dialogs/WNDReportEditor.h"
#include "reports/dialogs/WNDReportOptions.h"
#include "reports/dialogs/WNDVariables.h"

#include "DialogsTestSupport.h"
#include "database/DBGlobals.h"
#include "preferences/Preferences.h"
#include "reports/templates/ReportTemplate.h"

#include "controls/lists/MegaListbox.h"
#include "framework/files/AddressBook.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <fstream>

#include <string>

namespace {

// Shots are written to the current folder unless a folder is given as the first argument.
std::string g_folder = ".";

// Shows the window, waits until it is on screen, and pumps events ten times so layout and painting
// are finished before the grab; the file's suffix picks PNG.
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
    // A private address book for the picker.
    QTemporaryDir data;
    // Set before anything reads it; the temporary folder and its cards are deleted when main
    // returns.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    reporttest::ShellScope shell;
    Preferences::TestSetup();
    DBGlobals::SetColumns();
    // Stands in for the reports window; the pairs below are what its ReportVariables hands to the
    // variables window.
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
    // The sheet runs a modal loop inside ShowMe, so the shot is queued to run inside it.
    reporttest::WhenModal([widths] {
        Save(widths, "column-widths.png");
        widths->Hide();
    });
    widths->ShowMe(section, nullptr);

    auto described = fw::New<FilterDetails>();
    described->FIltername = "My Top Ranking Keywords";
    described->Description = "These keywords rank in the first ten results of every engine we check.";
    auto* editor = WNDReportEditor::Instance();
    // The editor is not modal, so it can be saved right after ShowMe and then closed.
    editor->ShowMe(described, "filter");
    Save(editor, "editor.png");
    editor->CloseNow();

    auto tmpl = fw::New<ReportTemplate>();
    // The options window is modal too, so its Instance is taken and saved from within the queued
    // step.
    reporttest::WhenModal([] {
        auto* w = WNDReportOptions::Instance();
        Save(w, "appearance.png");
        w->Hide();
    });
    WNDReportOptions::ShowMe(nullptr, tmpl);

    // The card file has to exist before the picker's Instance reads the folder; choosing index 0,
    // "All", lists the three cards for the shot.
    QDir().mkpath(QString::fromStdString(fw::AddressBook::UserFolder().NativePath().str()));
    std::ofstream(fw::AddressBook::UserFolder().Child("book.vcf").NativePath().str())
        << "BEGIN:VCARD\nN:Smith;Anna\nORG:Wholesale Ltd\nCATEGORIES:Clients\nEND:VCARD\n"
           "BEGIN:VCARD\nN:Brown;Mitch\nORG:Brown & Sons\nCATEGORIES:Family\nEND:VCARD\n"
           "BEGIN:VCARD\nN:Jones;Carl\nORG:Smithfield\nCATEGORIES:Clients,Work\nEND:VCARD\n";
    auto* picker = WNDAddressBook::Instance();
    picker->LSTGroups->ListIndex(0);
    Save(picker, "address-book.png");
    return 0;
}
