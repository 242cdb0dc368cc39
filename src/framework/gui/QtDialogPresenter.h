#pragma once
// Shows the framework's message boxes with QMessageBox: app-modal, or as a
// sheet (window-modal under its parent window). Texts are always plain text.
// A plain message asked for while a paint is in progress cannot open a modal
// box there: it is queued and shown right after the paint.
#include "framework/core/MessageDialog.h"

#include <memory>

namespace fw {

class QtDialogPresenter : public DialogPresenter, public std::enable_shared_from_this<QtDialogPresenter> {
public:
    void ShowMessage(const String& main, const String& informative) override;
    // `buttons`: the framework's codes (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
    // 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; + 16 stop, 32 question,
    // 48 caution, 64 note icon; + 256 / 512 second / third button default).
    // Answers 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    Integer ShowMessageButtons(const String& main, const String& informative, Integer buttons) override;
    Integer ShowMessageDialog(const MessageDialog& dialog, Window* parent) override;

protected:
    // Shows the plain message box now.
    virtual void ShowMessageNow(const String& main, const String& informative);
};

} // namespace fw
