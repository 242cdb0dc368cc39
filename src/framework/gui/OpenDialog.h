#pragma once
// fw::OpenDialog: choose an existing file.
#include "FileDialog.h"

namespace fw {

class OpenDialog : public FileDialog {
protected:
    Kind DialogKind() const override { return Kind::Open; }
    void Configure(QFileDialog& d) const override;
};

// Shows an open dialog for `types`; answers the chosen file or nil.
FolderItem GetOpenFolderItem(const std::vector<FileType>& types);

} // namespace fw
