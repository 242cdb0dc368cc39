#pragma once
// TextOutputStream: writes a text file. A created file is written through an
// AtomicFile and appears under its name only when Close() succeeds; until then
// a previous file of that name stays as it was. A stream destroyed without
// Close() commits, unless it is destroyed while an exception unwinds (then the
// half-written text is discarded). Appending writes to the file in place.
#include "framework/core/String.h"
#include "framework/files/AtomicFile.h"
#include "framework/files/Writeable.h"

#include <memory>

namespace fw {

class FolderItem;

class TextOutputStream : public Writeable {
public:
    // Nil when the file cannot be created; `file.LastErrorCode()` says why.
    // `mode` applies to the file when it is committed (e.g. 0600).
    static std::shared_ptr<TextOutputStream> Create(FolderItem& file, int mode = AtomicFile::kDefaultMode);
    static std::shared_ptr<TextOutputStream> Append(FolderItem& file);

    ~TextOutputStream() override;

    void Write(const String& text) override;
    void WriteLine(const String& text);
    void Flush() override {}
    bool WriteError() const override { return m_error != 0; }
    // Line end of WriteLine; EndOfLine by default.
    String Delimiter() const { return m_delimiter; }
    void Delimiter(const String& d) { m_delimiter = d; }

    // Finishes the file; false (with LastErrorCode) when it could not be
    // written completely, and then nothing replaced the previous file.
    bool Close();
    Integer LastErrorCode() const { return m_error; }

    TextOutputStream(); // use Create/Append

private:
    AtomicFile m_atomic;
    int m_appendFd = -1;
    bool m_closed = false;
    Integer m_error = 0;
    int m_uncaught = 0;
    String m_delimiter = EndOfLine;
    std::string m_path;
};

} // namespace fw
