/*
 * Creates files through an AtomicFile that replaces the target only on Commit, or appends to a
 * file through a raw descriptor; m_appendFd decides which path a stream uses. Writes stop after
 * the first error, and Close then reports it. Close does its work once, and the destructor closes
 * any stream left open.
 */
#include "framework/files/TextOutputStream.h"

#include "framework/files/FileError.h"
#include "framework/files/FolderItem.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace fw {

// Counting the exceptions in flight at construction lets the destructor tell unwinding past the
// stream apart from a stream made inside a catch handler.
TextOutputStream::TextOutputStream() : m_uncaught(std::uncaught_exceptions()) {}

std::shared_ptr<TextOutputStream> TextOutputStream::Create(FolderItem& file, int mode) {
    if (file.HasInvalidName()) {
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    auto stream = std::make_shared<TextOutputStream>();
    if (!stream->m_atomic.Open(file.Path(), mode)) {
        file.SetLastErrorCode(stream->m_atomic.LastErrorCode());
        // Marked closed so the destructor of the dropped stream does nothing.
        stream->m_closed = true;
        return nullptr;
    }
    file.SetLastErrorCode(0);
    return stream;
}

std::shared_ptr<TextOutputStream> TextOutputStream::Append(FolderItem& file) {
    if (file.HasInvalidName()) {
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    // O_APPEND puts each write at the current end; O_CREAT makes a missing file with 0666 less the
    // umask.
    int fd = ::open(file.Path().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        file.SetErrorFromErrno(errno);
        return nullptr;
    }
    auto stream = std::make_shared<TextOutputStream>();
    stream->m_appendFd = fd;
    stream->m_path = file.Path();
    file.SetLastErrorCode(0);
    return stream;
}

TextOutputStream::~TextOutputStream() {
    if (m_closed) return;
    // More exceptions than at construction means the stream is being unwound past, so the partial
    // text is discarded and Close cannot commit it.
    if (std::uncaught_exceptions() > m_uncaught) m_atomic.Discard();
    Close();
}

void TextOutputStream::Write(const String& text) {
    // After the first failure later writes are skipped, so the file never holds text with a gap in
    // it.
    if (m_closed || m_error != 0) return;
    if (m_appendFd >= 0) {
        const char* p = text.data();
        size_t left = text.size();
        // write may accept fewer bytes than asked; the loop resumes after what was written and
        // retries on EINTR.
        while (left > 0) {
            ssize_t n = ::write(m_appendFd, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                m_error = FileErrorFromErrno(errno);
                return;
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
        return;
    }
    if (!m_atomic.Write(text.str())) m_error = m_atomic.LastErrorCode();
}

void TextOutputStream::WriteLine(const String& text) {
    Write(text);
    Write(m_delimiter);
}

bool TextOutputStream::Close() {
    if (m_closed) return m_error == 0;
    m_closed = true;
    if (m_appendFd >= 0) {
        // A failing close can reveal a delayed write error, so it counts unless an earlier error
        // is already recorded.
        if (::close(m_appendFd) != 0 && m_error == 0) m_error = FileErrorFromErrno(errno);
        m_appendFd = -1;
        return m_error == 0;
    }
    if (!m_atomic.IsOpen()) return m_error == 0;
    // A stream with a write error is discarded, not committed, which leaves the previous file
    // untouched.
    if (m_error != 0) {
        m_atomic.Discard();
        return false;
    }
    if (!m_atomic.Commit()) {
        m_error = m_atomic.LastErrorCode();
        return false;
    }
    return true;
}

} // namespace fw
