/*
 * Builds a modal form with an icon, a caption and hidden template label and field members. ShowMe
 * then adds a labelled field under the previous one for each option of type 1, keeps every option
 * record, and resizes the form around them. Each field writes its text back to its record, found
 * by the name in its help tag, when it loses focus. OK flushes any field still marked edited, then
 * sets OK and hides. GetNamedValue reads the records by name afterwards.
 */
#include "graphs/WNDAskWindow.h"

#include "controls/cAppIcon.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "support/TextCatalog.h"
#include "support/kCommonStrings.h"

using fw::Integer;
using fw::String;

WNDAskWindow::EditField1::EditField1(WNDAskWindow* form) : SpellCheckEditField(form) {
    SetBounds(114, 86, 280, 22);
    SingleLine(true);
    MultiLine(false);
    ScrollBarVertical(false);
    UseFocusRing(true);
    TextFont("System");
    TextColor(fw::RGB(0, 0, 0));
    BackColor(fw::RGB(255, 255, 255));
    // Stays hidden until ShowMe places it.
    Visible(false);
}

WNDAskWindow::StaticText1::StaticText1(WNDAskWindow* form) : fw::StaticText(form) {
    SetBounds(20, 86, 82, 22);
    Alignment(2);
    TextFont("System");
    // Placeholder; ShowMe sets each label's real text.
    Text("Untitled");
    Visible(false);
}

WNDAskWindow::WNDAskWindow() {
    Title("Ask");
    Frame(MovableModal);
    Width(414);
    Height(177);
    MinWidth(64);
    MinHeight(64);
    Resizeable(false);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Placement(PlacementParentScreen);

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);
    cAppIcon1->TabIndex(5);
    LblAbout = new fw::StaticText(this);
    LblAbout->SetBounds(114, 14, 280, 60);
    LblAbout->Multiline(true);
    LblAbout->Alignment(0);
    LblAbout->TextFont("smallSystem");
    LblAbout->Text("Caption");
    LblAbout->TabIndex(4);
    // The designed members stay hidden, and ShowMe adds a new member for each field.
    StaticText1s.Add(new StaticText1(this))->TabIndex(3);
    EditField1s.Add(new EditField1(this))->TabIndex(2);
    BtnCancel = new fw::PushButton(this);
    BtnCancel->SetBounds(220, 137, 80, 20);
    BtnCancel->Caption(kCommonStrings::kCancel());
    BtnCancel->Cancel(true);
    BtnCancel->TabIndex(1);
    BtOK = new fw::PushButton(this);
    BtOK->SetBounds(314, 137, 80, 20);
    BtOK->Caption(kCommonStrings::kOK());
    BtOK->Default(true);
    BtOK->TabIndex(0);

    BtOK->Action = [this] { BtOK_Action(); };
    BtnCancel->Action = [this] { BtnCancel_Action(); };
}

void WNDAskWindow::ShowMe(const std::vector<std::shared_ptr<cAskOption>>& options, const String& title,
                          const String& about) {
    Title(title);
    LblAbout->Text(about);
    // Fields stack below the caption, so the first one's top is 14 + 60 + 14 = 88.
    Integer top = LblAbout->Top();
    Integer height = LblAbout->Height();
    for (const auto& option : options) {
        if (!option) continue;
        // Only type 1 gets a field; options of every type are still kept in WindowObjects.
        if (option->ObjectType == 1) {
            EditField1* field = EditField1s.Add(new EditField1(this));
            // Each field sits 14 pixels below the previous bottom: 88 first, then 88 + 22 + 14 =
            // 124.
            field->Top(top + height + 14);
            field->Text(option->Value);
            field->Edited = false;
            field->Visible(true);
            StaticText1* label = StaticText1s.Add(new StaticText1(this));
            label->Text(option->Label);
            label->Top(field->Top());
            // The label ends 14 pixels left of the field; with left 114 and width 82, it starts at
            // 18.
            label->Left(field->Left() - label->Width() - 14);
            label->Visible(true);
            // The tag is how the field finds its record again.
            field->HelpTag(option->Name);
            field->LostFocus = [this, field] { EditField1_LostFocus(field); };
            field->TextChange = [field] { field->Edited = true; };
            top = field->Top();
            height = field->Height();
        }
        // The shared record is stored, so text written back changes the caller's cAskOption as
        // well.
        WindowObjects.push_back(option);
    }
    // The form fits the last field plus the buttons; one field gives 88 + 22 + 14 + 20 + 20 = 164.
    Height(top + height + 14 + BtnCancel->Height() + 20);
    BtOK->Top(Height() - BtOK->Height() - 20);
    BtnCancel->Top(BtOK->Top());
    // Returns once a button or the close box hides the form.
    ShowModal();
}

String WNDAskWindow::GetNamedValue(const String& name) const {
    for (const auto& option : WindowObjects)
        if (option->Name == name) return option->Value;
    return String();
}

void WNDAskWindow::SetValueForObject(const String& name, const String& value) {
    // Every record with that name gets the value, not just the first.
    for (const auto& option : WindowObjects)
        if (option->Name == name) option->Value = value;
}

void WNDAskWindow::EditField1_LostFocus(EditField1* field) {
    // Cleared first, so OK does not store this field a second time.
    field->Edited = false;
    SetValueForObject(field->HelpTag(), field->Text());
}

void WNDAskWindow::BtOK_Action() {
    // The field still being edited hands its text to its record first. It
    // does so when it loses the focus; a field whose text changed since it
    // last stored it is that field even where no focus change is delivered.
    BtOK->SetFocus();
    for (Integer i = 1; i <= EditField1s.Ubound(); ++i)
        if (EditField1s.Has(i) && EditField1s[i]->Edited) EditField1_LostFocus(EditField1s[i]);
    OK = true;
    Hide();
}

void WNDAskWindow::BtnCancel_Action() {
    // OK stays false, but records that fields wrote when they lost focus keep the new text.
    Hide();
}
