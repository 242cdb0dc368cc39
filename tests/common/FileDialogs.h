#pragma once
// Driving Qt's own file dialog from a test.
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace testkit {

// Chooses `path` in a file dialog that is up and accepts it. selectFile alone
// leaves the name field as it was once the field has focus, which made the
// dialog refuse the choice and stay open now and then; the field gets the
// whole path instead.
inline void ChooseInFileDialog(QFileDialog* d, const QString& path) {
    d->selectFile(path);
    if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    static_cast<QDialog*>(d)->accept();
}

} // namespace testkit
