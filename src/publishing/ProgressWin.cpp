/*
 * Progress sheet shown over a SessionWin. Set, Update and Transfer each mark it wanted and call
 * Reveal, which attaches it only once the browser is visible. Hide clears that wish and blanks
 * every field so the same sheet serves the next operation, while closing drops the parent so it
 * stays inert.
 */
#include "ProgressWin.h"

#include "FTPModule.h"
#include "SessionWin.h"

#include "framework/core/Numbers.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"

#include <limits>

using fw::Integer;

namespace {

// Makes a System-font label at the left margin of 16 with the given top, size and font size.
fw::StaticText* Text(fw::Window* w, Integer top, Integer width, Integer height, Integer size) {
    auto* s = new fw::StaticText(w);
    s->SetBounds(16, top, width, height);
    s->TextFont("System");
    s->TextSize(size);
    return s;
}

} // namespace

ProgressWin::ProgressWin() {
    Title("Progress");
    Frame(Sheet);
    Width(253);
    Height(123);
    Resizeable(false);
    CloseButton(false);
    MinimizeButton(false);
    MaximizeButton(false);
    Visible(false);

    TaskField = Text(this, 14, 222, 18, 13);
    TaskField->Bold(true);
    ProgressField = Text(this, 36, 222, 16, 11);
    TransferBar = new fw::ProgressBar(this);
    TransferBar->SetBounds(16, 60, 222, 12);
    TransferBar->Maximum(0);
    TransferBar->Value(0);
    TransferDetails = Text(this, 89, 141, 16, 11);
    AbortButton = new fw::PushButton(this);
    AbortButton->SetBounds(163, 86, 75, 20);
    AbortButton->Caption("Abort");
    AbortButton->Cancel(true);
    AbortButton->Action = [this] { AbortButton_Action(); };
}

void ProgressWin::Set(SessionWin* parent) {
    m_parent = parent;
    m_wanted = true;
    Reveal();
}

void ProgressWin::Update(const fw::String& task, const fw::String& progress) {
    TaskField->Text(task);
    ProgressField->Text(progress);
    m_wanted = true;
    Reveal();
}

void ProgressWin::Transfer(double done, double total, double) {
    // A total below done counts as unknown: a total of 0 after 500 bytes shows "500B transferred"
    // with an empty bar.
    if (total < done) {
        TransferBar->Maximum(0);
        TransferBar->Value(0);
        TransferDetails->Text(FTPModule::FormatBytes(done) + " transferred");
    } else {
        // The bar counts in 32 bits: larger transfers are shown scaled down.
        constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
        // Example: a 6442450944-byte total is about 3 times the 2147483647 limit, so the maximum
        // becomes the limit and done is divided by the same factor.
        const double scale = total > kLimit ? total / kLimit : 1.0;
        TransferBar->Maximum(fw::ToInteger(total / scale));
        TransferBar->Value(fw::ToInteger(done / scale));
        TransferDetails->Text(FTPModule::FormatBytes(done) + " of " + FTPModule::FormatBytes(total));
    }
    m_wanted = true;
    Reveal();
}

void ProgressWin::Hide() {
    m_wanted = false;
    fw::Window::Hide();
    AbortButton->Enabled(true);
    TaskField->Text(fw::String());
    ProgressField->Text(fw::String());
    TransferDetails->Text(fw::String());
    TransferBar->Maximum(0);
    TransferBar->Value(0);
}

void ProgressWin::Reveal() {
    // Returns early when the sheet is unwanted, has no parent, is closed or is already visible, so
    // repeated reports never attach a shown sheet again.
    if (!m_wanted || !m_parent || IsClosed() || Visible()) return;
    // SessionWin's timer calls Reveal again once the browser is on screen.
    if (!m_parent->Visible()) return; // attached once the browser is on screen
    ShowWithin(m_parent);
}

void ProgressWin::AbortButton_Action() {
    // The browser decides between aborting and disconnecting; the sheet closes either way.
    if (m_parent) m_parent->AbortTransfer();
    Close();
}

void ProgressWin::Event_Close() {
    // Clearing the parent first makes later Reveal and Abort calls on the closed sheet do nothing.
    m_parent = nullptr;
    fw::Window::Event_Close();
}
