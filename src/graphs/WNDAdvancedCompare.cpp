/*
 * Builds the "Advanced Settings" sheet in code: a prompt, a labelled spell-checking title field,
 * and OK and Cancel buttons, at a fixed size and hidden until the caller shows it. Both buttons
 * only hide the sheet, and only OK sets OK true. A caller therefore reads OK, and then
 * txtGraphTitle's text, once the sheet is hidden.
 */
#include "graphs/WNDAdvancedCompare.h"

#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "support/TextCatalog.h"
#include "support/kCommonStrings.h"

namespace {
fw::String Text(const char* name, const char* english) {
    return TextCatalog::GetLocalizedString(fw::String("WNDAdvancedCompare.") + name, english);
}
} // namespace

WNDAdvancedCompare::WNDAdvancedCompare() {
    Title(Text("Title", "Advanced Settings"));
    // Shown as a sheet attached to its parent window.
    Frame(Sheet);
    Width(416);
    Height(127);
    Resizeable(false);
    // Hidden at creation; the caller shows it once the title is filled in.
    Visible(false);

    StaticText2 = new fw::StaticText(this);
    StaticText2->SetBounds(20, 14, 376, 20);
    StaticText2->TextFont("smallSystem");
    StaticText2->Text(Text("kEnterSettings", "Enter your settings for your graph..."));
    StaticText2->TabIndex(4);
    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(20, 47, 100, 20);
    StaticText1->TextFont("System");
    StaticText1->Text(Text("kGraphTitle", "Graph Title:"));
    StaticText1->TabIndex(1);
    txtGraphTitle = new SpellCheckEditField(this);
    txtGraphTitle->SetBounds(105, 46, 291, 22);
    txtGraphTitle->SingleLine(true);
    txtGraphTitle->MultiLine(false);
    txtGraphTitle->ScrollBarVertical(false);
    txtGraphTitle->UseFocusRing(true);
    txtGraphTitle->TextFont("System");
    txtGraphTitle->TextColor(fw::RGB(0, 0, 0));
    txtGraphTitle->BackColor(fw::RGB(255, 255, 255));
    // The title field is first in tab order, ahead of both labels and buttons.
    txtGraphTitle->TabIndex(0);
    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(316, 87, 80, 20);
    PushButton1->Caption(kCommonStrings::kOK());
    // OK is the default button; Cancel below is the cancel button.
    PushButton1->Default(true);
    PushButton1->TabIndex(2);
    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(224, 87, 80, 20);
    PushButton2->Caption(kCommonStrings::kCancel());
    PushButton2->Cancel(true);
    PushButton2->TabIndex(3);

    // Actions are bound once every control exists, and the lambdas call back into this window.
    PushButton1->Action = [this] { PushButton1_Action(); };
    PushButton2->Action = [this] { PushButton2_Action(); };
}

void WNDAdvancedCompare::PushButton1_Action() {
    // OK is set before Hide, so it is already true when the caller resumes.
    OK = true;
    Hide();
}

void WNDAdvancedCompare::PushButton2_Action() {
    // OK stays false, so the caller ignores whatever was typed.
    Hide();
}
