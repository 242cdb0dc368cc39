/*
 * Sets the file dialog to pick one existing file, and shows it modally, filtered to the given
 * types.
 */
#include "OpenDialog.h"

#include <QFileDialog>

namespace fw {

void OpenDialog::Configure(QFileDialog& d) const {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
}

FolderItem GetOpenFolderItem(const std::vector<FileType>& types) {
    OpenDialog d;
    d.Filter(types);
    return d.ShowModal();
}

} // namespace fw
