/*
 * Shows the framework's message boxes with QMessageBox, each run modally with exec and its texts
 * set as plain text. ShowMessage postpones itself to the event loop while a paint is in progress,
 * holding only a weak reference so a presenter destroyed meanwhile shows nothing.
 * ShowMessageButtons decodes a packed flag word into icon, button set and default button and maps
 * Qt's answer back to numbers; ShowMessageDialog builds buttons from a MessageDialog's button
 * models and answers which one was pressed.
 */
#include "QtDialogPresenter.h"

#include "Window.h"

#if __has_include("framework/threads/PaintInProgress.h")
#include "framework/threads/PaintInProgress.h"
#define FW_DIALOG_PAINT_GUARD 1
#endif

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace fw {

namespace {

QString Q(const String& s) {
    return QString::fromStdString(s.str());
}

void SetTexts(QMessageBox& box, const String& main, const String& informative) {
    // Plain text keeps markup in the messages from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(Q(main));
    if (!informative.empty()) box.setInformativeText(Q(informative));
}

} // namespace

void QtDialogPresenter::ShowMessage(const String& main, const String& informative) {
#ifdef FW_DIALOG_PAINT_GUARD
    // While painting, the box is deferred to a zero-delay timer on the application object, so it
    // opens after the paint returns.
    if (PaintInProgress::Active() && QCoreApplication::instance()) {
        std::weak_ptr<QtDialogPresenter> self = weak_from_this();
        QTimer::singleShot(0, QCoreApplication::instance(), [self, main, informative] {
            if (auto p = self.lock()) p->ShowMessage(main, informative);
        });
        return;
    }
#endif
    ShowMessageNow(main, informative);
}

void QtDialogPresenter::ShowMessageNow(const String& main, const String& informative) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    SetTexts(box, main, informative);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Integer QtDialogPresenter::ShowMessageButtons(const String& main, const String& informative,
                                              Integer buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    SetTexts(box, main, informative);
    // Bits 0x70 choose the icon, bits 0 to 2 the button set, and bits 256 and 512 make the second
    // or third button the default.
    switch (buttons & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct B {
        QMessageBox::StandardButton button;
        Integer answer;
    };
    std::vector<B> set;
    // Example: 35 is 32 + 3, a question box with Yes, No and Cancel and Yes as default; 4 + 256
    // gives Yes and No with No as default.
    switch (buttons & 7) {
    case 1:
        set = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}};
        break;
    case 2:
        set = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
        break;
    case 3:
        set = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}};
        break;
    case 4:
        set = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}};
        break;
    case 5:
        set = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}};
        break;
    default:
        set = {{QMessageBox::Ok, 1}};
        break;
    }
    QMessageBox::StandardButtons sb;
    for (auto& b : set)
        sb |= b.button;
    box.setStandardButtons(sb);
    // A default index past the set, such as 512 with only Ok and Cancel, leaves Qt's own default.
    const size_t def = (buttons & 512) ? 2 : ((buttons & 256) ? 1 : 0);
    if (def < set.size()) box.setDefaultButton(set[def].button);
    const int clicked = box.exec();
    for (auto& b : set)
        if (b.button == clicked) return b.answer;
    // Closed without a button: the cancelling answer.
    return (buttons & 7) == 4 ? 7 : ((buttons & 7) == 0 ? 1 : 2);
}

Integer QtDialogPresenter::ShowMessageDialog(const MessageDialog& d, Window* parent) {
    QWidget* parentWidget = parent ? parent->Widget() : QApplication::activeWindow();
    QMessageBox box(parentWidget);
    // With a parent window the box is modal to that window only; otherwise to the whole
    // application.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (!d.Title.empty()) box.setWindowTitle(Q(d.Title));
    SetTexts(box, d.Message, d.Explanation);
    switch (d.Icon) {
    case MessageDialog::Caution:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageDialog::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageDialog::Question:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::Information);
        break;
    }
    struct B {
        // A reference to the dialog's own shared_ptr, valid while d lives, which spans the whole
        // call.
        const std::shared_ptr<MessageDialogButton>& model;
        QMessageBox::ButtonRole role;
        Integer which;
    };
    // Buttons are added in Action, Alternate, Cancel order; the answer is 0 for Action, 1 for
    // Cancel and 2 for Alternate, whatever the order.
    const B order[] = {{d.ActionButton, QMessageBox::AcceptRole, 0},
                       {d.AlternateActionButton, QMessageBox::DestructiveRole, 2},
                       {d.CancelButton, QMessageBox::RejectRole, 1}};
    std::vector<std::pair<QAbstractButton*, Integer>> made;
    QPushButton* cancel = nullptr;
    for (const B& b : order) {
        if (!b.model || !b.model->Visible) continue;
        QPushButton* qb = box.addButton(Q(b.model->Caption), b.role);
        made.emplace_back(qb, b.which);
        if (b.model->Default) box.setDefaultButton(qb);
        if (b.model->Cancel) cancel = qb;
    }
    // Escape presses the button whose model has Cancel set; when several do, the last one added.
    if (cancel) box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [qb, which] : made)
        if (qb == clicked) return which;
    // Closed without a button: 1 when a cancel button exists, else 0, the action's answer.
    return cancel ? 1 : 0;
}

} // namespace fw
