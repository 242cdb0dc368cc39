// Not a test: shows the name prompt with a typed name and saves it as a PNG
// (argument: the file) to look at.
#include "reports/templates/WNDAskReportName.h"

#include "../ReportDialogsTestSupport.h"
#include "platform/cocoa/SpellCheckEditField.h"

#include <QWidget>

int main(int argc, char** argv) {
    reporttest::EnsureApp();
    auto* w = WNDAskReportName::Instance();
    w->txtName->Text("Monthly client report");
    w->Show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    w->Widget()->grab().save(argc > 1 ? argv[1] : "name-prompt.png");
    return 0;
}
