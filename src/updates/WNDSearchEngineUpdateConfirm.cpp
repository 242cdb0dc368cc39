/*
 * Builds the modal result window of a search-engine definitions update. The window holds an icon,
 * a bold headline, a short note, a read-only scrolling text area and an OK button that only closes
 * it. Callers reach one shared window through Instance or Peek. The text area starts empty, and
 * WNDUpdateSearchEngines::Parser_Run writes the outcome into it.
 */
#include "WNDSearchEngineUpdateConfirm.h"

#include "controls/cAppIcon.h"

#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

namespace {
// The holder is a function-local static, so it is built on first use rather than during static
// initialisation, and Instance and Peek share the same one.
fw::ImplicitInstance<WNDSearchEngineUpdateConfirm>& TheInstance() {
    static fw::ImplicitInstance<WNDSearchEngineUpdateConfirm> instance;
    return instance;
}
} // namespace

WNDSearchEngineUpdateConfirm* WNDSearchEngineUpdateConfirm::Instance() {
    return TheInstance().Get();
}

WNDSearchEngineUpdateConfirm* WNDSearchEngineUpdateConfirm::Peek() {
    return TheInstance().Peek();
}

WNDSearchEngineUpdateConfirm::WNDSearchEngineUpdateConfirm() {
    Frame(MovableModal);
    Title("Search Engine Updates");
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Resizeable(false);
    Width(462);
    Height(326);

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(96, 14, 346, 20);
    StaticText1->TextFont("System");
    StaticText1->Bold(true);
    StaticText1->Text("Your search engine scripts have been updated.");

    StaticText2 = new fw::StaticText(this);
    StaticText2->SetBounds(96, 46, 346, 32);
    StaticText2->TextFont("SmallSystem");
    StaticText2->Multiline(true);
    StaticText2->Text("All of your search engine scripts have been updated.");

    // Read-only so the user can scroll but not edit the list. Parser_Run fills it through
    // Instance() before closing its own window.
    txtUpdates = new fw::TextArea(this);
    txtUpdates->SetBounds(96, 82, 346, 190);
    txtUpdates->TextFont("SmallSystem");
    txtUpdates->ReadOnly(true);
    txtUpdates->ScrollBarVertical(true);
    txtUpdates->TextColor(fw::Color(0x000000));
    txtUpdates->BackColor(fw::Color(0xFFFFFF));

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(362, 286, 80, 20);
    PushButton1->Caption("OK");
    PushButton1->Default(true);
    // The only action is Close, and the button is marked Default; nothing is saved or returned to
    // the opener.
    PushButton1->Action = [this] { Close(); };
}
