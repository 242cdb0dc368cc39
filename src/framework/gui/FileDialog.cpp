#include "FileDialog.h"

#include "Window.h"

#include <QApplication>
#include <QFileDialog>

namespace fw {

FolderItem FileDialog::Run(Window* parent) {
    QFileDialog d(parent ? parent->Widget() : QApplication::activeWindow());
    d.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (!m_title.empty()) d.setWindowTitle(QString::fromStdString(m_title.str()));
    if (!m_prompt.empty()) d.setLabelText(QFileDialog::Accept, QString::fromStdString(m_prompt.str()));
    if (m_initial) d.setDirectory(QString::fromStdString(m_initial.AbsolutePath().str()));
    if (!m_filter.empty()) {
        QStringList filters;
        for (const FileType& t : m_filter)
            filters << QString::fromStdString(t.NameFilter().str());
        d.setNameFilters(filters);
    }
    Configure(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return FolderItem();
    return FolderItem(String(d.selectedFiles().first().toStdString()));
}

} // namespace fw
