#pragma once
// ProgressWin: the folder browser's progress sheet: the current task and
// step, a transfer bar with its byte counts and an Abort button. Hidden and
// reset between operations; once closed it is never used again.
#include "framework/gui/Window.h"

class SessionWin;
namespace fw {
class ProgressBar;
class PushButton;
class StaticText;
} // namespace fw

class ProgressWin : public fw::Window {
public:
    ProgressWin();

    // Remembers the browser and shows the sheet attached to it.
    void Set(SessionWin* parent);
    void Update(const fw::String& task, const fw::String& progress);
    // Bytes done of the total (a total below done is unknown); the step is not used.
    void Transfer(double done, double total, double step);
    // Hides and resets the sheet; it stays for the next operation.
    void Hide();
    // Shows the sheet when it is wanted and its browser is on screen.
    void Reveal();
    SessionWin* Parent() const { return m_parent; }

    fw::StaticText* TaskField = nullptr;
    fw::StaticText* ProgressField = nullptr;
    fw::ProgressBar* TransferBar = nullptr;
    fw::StaticText* TransferDetails = nullptr;
    fw::PushButton* AbortButton = nullptr;

protected:
    void AbortButton_Action();
    void Event_Close() override;

private:
    SessionWin* m_parent = nullptr;
    bool m_wanted = false;
};
