#include "FileDialog.h"

#include "Window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace fw {

namespace {

// The folder in which the user last chose something, per kind of dialog.
// Dialogs run on the main thread only.
FolderItem& LastFolder(int kind) {
    static FolderItem folders[3];
    return folders[kind];
}

} // namespace

FolderItem FileDialog::Run(Window* parent) {
    QFileDialog d(parent ? parent->Widget() : QApplication::activeWindow());
    d.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (!m_title.empty())
        d.setWindowTitle(QString::fromStdString(m_title.str()));
    else if (!m_prompt.empty())
        d.setWindowTitle(QString::fromStdString(m_prompt.str()));
    FolderItem& last = LastFolder(static_cast<int>(DialogKind()));
    QString start = QDir::homePath();
    if (m_initial)
        start = QString::fromStdString(m_initial.AbsolutePath().str());
    else if (last && last.Directory())
        start = QString::fromStdString(last.AbsolutePath().str());
    d.setDirectory(start);
    if (!m_filter.empty()) {
        QStringList filters;
        for (const FileType& t : m_filter)
            filters << QString::fromStdString(t.NameFilter().str());
        d.setNameFilters(filters);
    }
    Configure(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return FolderItem();
    FolderItem chosen(String(d.selectedFiles().first().toStdString()));
    last = chosen.Parent();
    return chosen;
}

} // namespace fw
