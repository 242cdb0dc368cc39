#pragma once
// fw::SaveAsDialog: choose where to save; the dialog asks before replacing.
#include "FileDialog.h"

namespace fw {

class SaveAsDialog : public FileDialog {
public:
    String SuggestedFileName() const { return m_suggested; }
    void SuggestedFileName(const String& v) { m_suggested = v; }

protected:
    Kind DialogKind() const override { return Kind::Save; }
    void Configure(QFileDialog& d) const override;

private:
    String m_suggested;
};

// Shows a save dialog suggesting `defaultName`; answers the chosen file or nil.
FolderItem GetSaveFolderItem(const std::vector<FileType>& types, const String& defaultName);

} // namespace fw
