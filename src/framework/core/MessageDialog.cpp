/*
 * Routes message boxes and MessageDialog to one process-wide DialogPresenter stored in a
 * function-local static. Without a presenter, each call writes its text to the debug log and
 * returns a fixed default. ScriptedDialogs is a presenter that records each dialog in `shown` and
 * answers from a queue. Its Scope installs it for a block and puts back the previous presenter
 * when the block ends.
 */
#include "MessageDialog.h"

#include "DebugLog.h"

namespace fw {

namespace {
std::shared_ptr<DialogPresenter>& Presenter() {
    // The shared presenter slot; it is empty until SetDialogPresenter fills it.
    static std::shared_ptr<DialogPresenter> p;
    return p;
}

// Takes scripted answers in order and falls back once the queue is empty.
Integer Answer(std::deque<Integer>& answers, Integer fallback) {
    if (answers.empty()) return fallback;
    Integer a = answers.front();
    answers.pop_front();
    return a;
}
} // namespace

MessageDialog::MessageDialog()
    : ActionButton(std::make_shared<MessageDialogButton>()),
      AlternateActionButton(std::make_shared<MessageDialogButton>()),
      CancelButton(std::make_shared<MessageDialogButton>()) {
    ActionButton->Caption = "OK";
    ActionButton->Default = true;
    CancelButton->Caption = "Cancel";
    CancelButton->Cancel = true;
    // Only the action button is visible by default; callers show the cancel and alternate buttons
    // themselves.
    CancelButton->Visible = false;
    AlternateActionButton->Caption = "Don't Save";
    AlternateActionButton->Visible = false;
}

// Maps a presenter's answer to a button: 1 is cancel, 2 is the alternate button, and any other
// value is the action button.
static std::shared_ptr<MessageDialogButton> ButtonFor(MessageDialog& d, Integer which) {
    switch (which) {
    case 1:
        return d.CancelButton;
    case 2:
        return d.AlternateActionButton;
    default:
        return d.ActionButton;
    }
}

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModal() {
    return ShowModalWithin(nullptr);
}

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModalWithin(Window* parent) {
    if (auto p = Presenter()) return ButtonFor(*this, p->ShowMessageDialog(*this, parent));
    DebugLog("MessageDialog: " + Message + " " + Explanation);
    // With no presenter, the cancel button is chosen when it is visible, otherwise the action
    // button.
    return CancelButton->Visible ? CancelButton : ActionButton;
}

void SplitMessageText(const String& text, String& main, String& informative) {
    const std::string& s = text.str();
    // The first pair of line ends, whichever form comes first.
    size_t best = std::string::npos, len = 0;
    // Finds each blank-line form and keeps the earliest one: "A\n\nB\r\rC" splits after "A".
    for (const char* sep : {"\r\n\r\n", "\r\r", "\n\n"}) {
        size_t at = s.find(sep);
        if (at != std::string::npos &&
            (at < best || (at == best && std::char_traits<char>::length(sep) > len))) {
            best = at;
            len = std::char_traits<char>::length(sep);
        }
    }
    // Text with no blank line is all main text, and the informative part is empty.
    if (best == std::string::npos) {
        main = text;
        informative = String();
        return;
    }
    main = String(s.substr(0, best));
    // The separator itself belongs to neither part.
    informative = String(s.substr(best + len));
}

void MsgBox(const String& text) {
    String main, info;
    SplitMessageText(text, main, info);
    if (auto p = Presenter()) return p->ShowMessage(main, info);
    DebugLog("MsgBox: " + text);
}

Integer MsgBox(const String& text, Integer buttons) {
    String main, info;
    SplitMessageText(text, main, info);
    if (auto p = Presenter()) return p->ShowMessageButtons(main, info, buttons);
    DebugLog("MsgBox: " + text);
    // The default without a presenter depends on the low three bits: buttons 4 or 12 give 7, and
    // buttons 0 or 1 give 1.
    return (buttons & 7) == 4 ? 7 : 1;
}

std::shared_ptr<DialogPresenter> SetDialogPresenter(std::shared_ptr<DialogPresenter> p) {
    auto old = Presenter();
    // Swaps the slot and returns the old presenter, so callers can restore it.
    Presenter() = std::move(p);
    return old;
}

std::shared_ptr<DialogPresenter> CurrentDialogPresenter() {
    return Presenter();
}

void ScriptedDialogs::ShowMessage(const String& main, const String& informative) {
    shown.push_back({main, informative, String(), 0, {"OK"}, false});
}

Integer ScriptedDialogs::ShowMessageButtons(const String& main, const String& informative, Integer buttons) {
    // Records the same Yes/No captions and icon 3 whatever `buttons` holds, then answers 6 when no
    // answer is queued.
    shown.push_back({main, informative, String(), 3, {"Yes", "No"}, false});
    return Answer(answers, 6);
}

Integer ScriptedDialogs::ShowMessageDialog(const MessageDialog& d, Window* parent) {
    Shown s{d.Message, d.Explanation, d.Title, d.Icon, {}, parent != nullptr};
    // Only visible buttons are recorded, in the order action, alternate, cancel.
    for (const auto& b : {d.ActionButton, d.AlternateActionButton, d.CancelButton})
        if (b && b->Visible) s.Buttons.push_back(b->Caption);
    shown.push_back(std::move(s));
    // With no queued answer it returns 0, which ButtonFor maps to the action button.
    return Answer(answers, 0);
}

ScriptedDialogs::Scope::Scope() : m_rec(std::make_shared<ScriptedDialogs>()) {
    // Installs a new recorder and keeps the previous presenter, so nested scopes unwind in reverse
    // order.
    m_previous = SetDialogPresenter(m_rec);
}

ScriptedDialogs::Scope::~Scope() {
    SetDialogPresenter(m_previous);
}

} // namespace fw
