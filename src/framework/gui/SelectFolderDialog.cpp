/*
 * Sets up a Qt file dialog that opens existing folders and lists directories only.
 */
#include "SelectFolderDialog.h"

#include <QFileDialog>

namespace fw {

void SelectFolderDialog::Configure(QFileDialog& d) const {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
}

} // namespace fw
