#include "FileDialog.h"

#include "Window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include <vector>

namespace fw {

namespace {

// The folder in which the user last chose something, per kind of dialog.
// Dialogs run on the main thread only.
FolderItem& LastFolder(int kind) {
    static FolderItem folders[3];
    return folders[kind];
}

// Shows the prompt as a line of text above the dialog's own controls. False
// when the dialog has no such controls (the desktop's own dialog is used).
bool ShowPromptLine(QFileDialog& d, const QString& prompt) {
    auto* grid = qobject_cast<QGridLayout*>(d.layout());
    if (!grid) return false;
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Placed> placed;
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
        p.item = grid->takeAt(0);
        placed.push_back(p);
    }
    for (const Placed& p : placed)
        grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns);
    auto* line = new QLabel(prompt, &d);
    line->setObjectName(QStringLiteral("promptLabel"));
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    grid->addWidget(line, 0, 0, 1, -1);
    return true;
}

} // namespace

FolderItem FileDialog::Run(Window* parent) {
    QFileDialog d(parent ? parent->Widget() : QApplication::activeWindow());
    d.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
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
    if (!m_title.empty()) d.setWindowTitle(QString::fromStdString(m_title.str()));
    if (!m_prompt.empty()) {
        const QString prompt = QString::fromStdString(m_prompt.str());
        if (!ShowPromptLine(d, prompt) && m_title.empty()) d.setWindowTitle(prompt);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return FolderItem();
    FolderItem chosen(String(d.selectedFiles().first().toStdString()));
    last = chosen.Parent();
    return chosen;
}

} // namespace fw
