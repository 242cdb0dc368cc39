#pragma once
// fw::SelectFolderDialog: choose a folder.
#include "FileDialog.h"

namespace fw {

class SelectFolderDialog : public FileDialog {
protected:
    Kind DialogKind() const override { return Kind::Folder; }
    void Configure(QFileDialog& d) const override;
};

} // namespace fw
