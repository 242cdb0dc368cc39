#pragma once
// AtomicFile: writes a file the user keeps by way of a temporary file in the
// same folder, renamed over the target only when everything was written and
// flushed to disk. A crash, a full disk or a failed write leaves the previous
// file (or none) in place, never half a file. Not committed = discarded.
#include "framework/core/Types.h"

#include <string>
#include <string_view>

namespace fw {

class AtomicFile {
public:
    // Keep the mode of the file being replaced, or 0666 less the umask for a new one.
    static constexpr int kDefaultMode = -1;

    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file beside `targetPath`. `mode` is applied at
    // commit (e.g. 0600 for a private file). False with LastErrorCode set on failure.
    bool Open(const std::string& targetPath, int mode = kDefaultMode);
    bool IsOpen() const { return m_fd >= 0; }

    // Appends bytes; false (and LastErrorCode) once any write has failed.
    bool Write(std::string_view bytes);
    // Flushes, syncs and renames the temporary file over the target.
    // False with LastErrorCode when anything failed; the target is then untouched.
    bool Commit();
    // Removes the temporary file; the target is untouched.
    void Discard();

    // For positional writers (binary streams): the temporary file's descriptor.
    // Write() and direct writes must not be mixed.
    int Descriptor() const { return m_fd; }
    // Records a failed direct write; Commit() will then discard.
    void ReportError(int err) { Fail(err); }

    Integer LastErrorCode() const { return m_error; }
    bool Failed() const { return m_error != 0; }
    const std::string& TargetPath() const { return m_target; }

private:
    // Writes the buffer, then `more`; false (and the error kept) on failure.
    bool FlushBuffer(std::string_view more = {});
    void Fail(int err);

    int m_fd = -1;
    int m_mode = kDefaultMode;
    Integer m_error = 0;
    std::string m_target;
    std::string m_temp;
    std::string m_buffer;
};

} // namespace fw
