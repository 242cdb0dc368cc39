/*
 * Sets up a Qt file dialog for saving, prefilling the suggested name when one is set;
 * GetSaveFolderItem builds, filters and shows one in a single call.
 */
#include "SaveAsDialog.h"

#include <QFileDialog>

namespace fw {

void SaveAsDialog::Configure(QFileDialog& d) const {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!m_suggested.empty()) d.selectFile(QString::fromStdString(m_suggested.str()));
}

FolderItem GetSaveFolderItem(const std::vector<FileType>& types, const String& defaultName) {
    SaveAsDialog d;
    d.Filter(types);
    d.SuggestedFileName(defaultName);
    return d.ShowModal();
}

} // namespace fw
