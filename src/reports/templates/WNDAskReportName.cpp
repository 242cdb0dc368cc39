/*
 * Builds the name prompt's controls in code and keeps one shared instance of it. Typing enables OK
 * only while the field holds text. OK stores the text and hides the sheet; Cancel only hides it.
 * The caller therefore learns the result by reading OK and ReportName after ShowMe returns.
 */
#include "reports/templates/WNDAskReportName.h"

#include "controls/cAppIcon.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"

namespace {

fw::ImplicitInstance<WNDAskReportName>& TheInstance() {
    // Function-local static: made on the first call and shared by every later one.
    static fw::ImplicitInstance<WNDAskReportName> instance;
    return instance;
}

} // namespace

WNDAskReportName* WNDAskReportName::Instance() {
    return TheInstance().Get();
}

WNDAskReportName::WNDAskReportName() {
    Frame(Sheet);
    Width(451);
    Height(137);
    Resizeable(false);
    // Built hidden; ShowMe later shows it as a sheet.
    Visible(false);

    txtName = new SpellCheckEditField(this);
    txtName->SetBounds(96, 56, 335, 22);
    txtName->SingleLine(true);
    txtName->ScrollBarVertical(false);
    txtName->TabIndex(0);
    txtName->TextChange = [this] { txtName_TextChange(); };

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(96, 14, 335, 30);
    StaticText1->Text("Enter the name of your new report template below.");
    StaticText1->Bold(true);
    StaticText1->Multiline(true);
    StaticText1->TabIndex(1);

    PBOK = new fw::PushButton(this);
    PBOK->SetBounds(351, 97, 80, 20);
    PBOK->Caption("OK");
    PBOK->Default(true);
    // OK starts disabled because the field starts empty; the TextChange handler turns it on.
    PBOK->Enabled(false);
    PBOK->TabIndex(2);
    PBOK->Action = [this] { PBOK_Action(); };

    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(259, 97, 80, 20);
    PushButton2->Caption("Cancel");
    PushButton2->TabIndex(3);
    PushButton2->Action = [this] { PushButton2_Action(); };

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);
    cAppIcon1->TabIndex(4);
}

void WNDAskReportName::ShowMe(fw::Window* parent) {
    ShowModalWithin(parent);
}

void WNDAskReportName::txtName_TextChange() {
    // LenB counts bytes, so any character at all, a single space included, enables OK.
    PBOK->Enabled(fw::LenB(txtName->Text()) > 0);
}

void WNDAskReportName::PBOK_Action() {
    OK = true;
    // The name is stored before Hide, so it is ready when the modal show returns.
    ReportName = txtName->Text();
    Hide();
}

void WNDAskReportName::PushButton2_Action() {
    // ReportName keeps whatever an earlier OK stored in it.
    OK = false;
    Hide();
}
