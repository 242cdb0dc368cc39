/*
 * Builds an alert sheet in code: a caution icon, a bold title, a multi-line message and an OK
 * button that closes it. Set fills the texts, records the parent with its serial number and tries
 * Reveal. Reveal shows the sheet only while it is open and hidden and the parent is the same live
 * window and on screen. It can therefore be called again once the parent appears.
 */
#include "ErrorWin.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"

ErrorWin::ErrorWin() {
    Title("Error");
    Frame(Sheet);
    Width(303);
    Height(105);
    Resizeable(false);
    CloseButton(false);
    MinimizeButton(false);
    MaximizeButton(false);
    Visible(false);

    IconCanvas = new fw::Canvas(this);
    IconCanvas->SetBounds(16, 14, 48, 48);
    IconCanvas->Paint = [this](fw::Graphics& g) { IconCanvas_Paint(g); };
    TitleField = new fw::StaticText(this);
    TitleField->SetBounds(76, 14, 210, 18);
    TitleField->TextFont("System");
    TitleField->TextSize(13);
    TitleField->Bold(true);
    MessageField = new fw::StaticText(this);
    MessageField->SetBounds(76, 36, 210, 28);
    MessageField->TextFont("System");
    MessageField->TextSize(11);
    MessageField->Multiline(true);
    OKButton = new fw::PushButton(this);
    OKButton->SetBounds(216, 73, 70, 20);
    OKButton->Caption("OK");
    OKButton->Default(true);
    // OK is both the default and the cancel button, so Return and Escape both dismiss the sheet.
    OKButton->Cancel(true);
    OKButton->Action = [this] { OKButton_Action(); };
}

void ErrorWin::Set(fw::Window* parent, const fw::String& title, const fw::String& message) {
    TitleField->Text(title);
    MessageField->Text(message);
    m_parent = parent;
    // The serial lets Reveal check through IsLive that the stored pointer still names this same
    // window.
    m_parentSerial = parent ? parent->Serial() : 0;
    Reveal();
}

void ErrorWin::Reveal() {
    if (!m_parent || IsClosed() || Visible() || !fw::Window::IsLive(m_parent, m_parentSerial)) return;
    if (!m_parent->Visible()) return; // attached once the parent is on screen
    ShowWithin(m_parent);
}

void ErrorWin::IconCanvas_Paint(fw::Graphics& g) {
    g.DrawCautionIcon(0, 0);
}

void ErrorWin::OKButton_Action() {
    Close();
}
