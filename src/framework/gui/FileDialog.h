#pragma once
// fw::FileDialog: what the open, save and folder dialogs share. ShowModal is
// app-modal; ShowModalWithin(parent) is window-modal on `parent` (a sheet).
// Both answer the chosen item, or a nil FolderItem when cancelled.
//
// The prompt is a line of text above the dialog's controls (as the title
// when the desktop's own dialog is used and no Title is set). The accept
// button keeps the dialog's own caption ("Open", "Save", "Choose").
// Without an InitialDirectory a dialog starts in the folder in which the user
// last chose something in a dialog of the same kind, or else in the home
// folder; never in the process's working folder.
#include "framework/files/FileType.h"
#include "framework/files/FolderItem.h"

#include <vector>

class QFileDialog;

namespace fw {

class Window;

class FileDialog {
public:
    virtual ~FileDialog() = default;

    String Title() const { return m_title; }
    void Title(const String& v) { m_title = v; }
    String PromptText() const { return m_prompt; }
    void PromptText(const String& v) { m_prompt = v; }
    FolderItem InitialDirectory() const { return m_initial; }
    void InitialDirectory(const FolderItem& v) { m_initial = v; }
    // File types offered (none: every file).
    const std::vector<FileType>& Filter() const { return m_filter; }
    void Filter(const std::vector<FileType>& types) { m_filter = types; }

    FolderItem ShowModal() { return Run(nullptr); }
    FolderItem ShowModalWithin(Window* parent) { return Run(parent); }

protected:
    // The kinds that remember their last folder apart.
    enum class Kind { Open, Save, Folder };
    virtual Kind DialogKind() const = 0;
    virtual void Configure(QFileDialog& d) const = 0;
    FolderItem Run(Window* parent);

private:
    String m_title, m_prompt;
    FolderItem m_initial;
    std::vector<FileType> m_filter;
};

} // namespace fw
