#pragma once
// The framework's message boxes, as a headless model with a replaceable
// presenter. The GUI library installs the presenter that shows real dialogs;
// tests install a ScriptedDialogs (see below) that records what would have
// been shown and answers from a script. Without any presenter, texts go to the
// debug log and the cancel button (or OK) is taken.
#include "String.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

class Window; // gui: the framework window a sheet is shown within

class MessageDialogButton {
public:
    String Caption;
    Boolean Visible = true;
    Boolean Default = false;
    Boolean Cancel = false;
};

class MessageDialog {
public:
    enum IconKind : Integer { Note = 0, Caution = 1, Stop = 2, Question = 3 };

    MessageDialog();

    Integer Icon = Note;
    String Title;
    String Message;
    String Explanation;
    // Buttons are compared by identity: ShowModal answers one of these three.
    std::shared_ptr<MessageDialogButton> ActionButton;
    std::shared_ptr<MessageDialogButton> AlternateActionButton;
    std::shared_ptr<MessageDialogButton> CancelButton;

    // App-modal; answers the button pressed.
    std::shared_ptr<MessageDialogButton> ShowModal();
    // As a sheet of `parent` (window-modal); answers the button pressed.
    std::shared_ptr<MessageDialogButton> ShowModalWithin(Window* parent);
};

// The plain message box: app-modal, one OK button. The text before the first
// pair of line ends (CR CR, LF LF or CRLF CRLF) is the main text, the rest the
// informative text.
void MsgBox(const String& text);
// With buttons 36 (Yes/No, question icon): answers 6 for Yes, 7 for No.
Integer MsgBox(const String& text, Integer buttons);
// Splits a message text into its main and informative parts as MsgBox does.
void SplitMessageText(const String& text, String& main, String& informative);

// What shows the dialogs. Which: 0 action, 1 cancel, 2 alternate.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    virtual void ShowMessage(const String& main, const String& informative) = 0;
    virtual Integer ShowMessageButtons(const String& main, const String& informative, Integer buttons) = 0;
    virtual Integer ShowMessageDialog(const MessageDialog& dialog, Window* parent) = 0;
};

// Installs `p` (nullptr: none). Answers the presenter it replaced.
std::shared_ptr<DialogPresenter> SetDialogPresenter(std::shared_ptr<DialogPresenter> p);
std::shared_ptr<DialogPresenter> CurrentDialogPresenter();

// Recording presenter for tests: every dialog shown is recorded; answers come
// from a queue (default when empty: OK / the action button / Yes = 6).
class ScriptedDialogs : public DialogPresenter {
public:
    struct Shown {
        String Main;
        String Informative;
        String Title;
        Integer Icon = 0;
        std::vector<String> Buttons; // captions of the visible buttons, action first
        bool Sheet = false;
    };
    std::vector<Shown> shown;
    std::deque<Integer> answers; // MessageDialog: 0/1/2; MsgBox(text, 36): 6/7

    void ShowMessage(const String& main, const String& informative) override;
    Integer ShowMessageButtons(const String& main, const String& informative, Integer buttons) override;
    Integer ShowMessageDialog(const MessageDialog& dialog, Window* parent) override;

    // Installs a fresh recorder for the lifetime of the guard.
    class Scope {
    public:
        Scope();
        ~Scope();
        ScriptedDialogs& operator*() { return *m_rec; }
        ScriptedDialogs* operator->() { return m_rec.get(); }

    private:
        std::shared_ptr<ScriptedDialogs> m_rec;
        std::shared_ptr<DialogPresenter> m_previous;
    };
};

} // namespace fw
