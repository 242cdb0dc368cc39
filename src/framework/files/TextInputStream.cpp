/*
 * Loads a whole file into memory at Open and serves every read from that buffer through one byte
 * cursor, m_pos, which each read advances and PositionB moves. No bytes are converted: Tagged
 * labels each result with an encoding code, the stream's Encoding unless the caller names another.
 * Open reports its outcome on the FolderItem and clears the error code on success.
 */
#include "framework/files/TextInputStream.h"

#include "framework/files/FileError.h"
#include "framework/files/FolderItem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

TextInputStream::TextInputStream(std::string bytes) : m_data(std::move(bytes)) {}

std::shared_ptr<TextInputStream> TextInputStream::Open(FolderItem& file) {
    if (file.HasInvalidName()) {
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    // O_CLOEXEC keeps the descriptor out of child processes.
    int fd = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.SetErrorFromErrno(errno);
        return nullptr;
    }
    struct stat st {};
    // Opening a directory for reading can succeed, so fstat catches it and reports an invalid name
    // before any read.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    std::string data;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is retried; errno is saved before close can change
            // it.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            file.SetErrorFromErrno(err);
            return nullptr;
        }
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    file.SetLastErrorCode(0);
    return std::make_shared<TextInputStream>(std::move(data));
}

String TextInputStream::Tagged(std::string bytes, Integer encodingCode) const {
    String s(std::move(bytes));
    s.SetEncodingCode(encodingCode);
    return s;
}

String TextInputStream::ReadAll() {
    return ReadAll(m_encoding);
}

String TextInputStream::ReadAll(Integer encodingCode) {
    std::string rest = m_pos < m_data.size() ? m_data.substr(m_pos) : std::string();
    m_pos = m_data.size();
    return Tagged(std::move(rest), encodingCode);
}

String TextInputStream::ReadLine() {
    return ReadLine(m_encoding);
}

String TextInputStream::ReadLine(Integer encodingCode) {
    // At the end an empty text comes back; EndOfFile tells this apart from a real empty line.
    if (m_pos >= m_data.size()) return Tagged(std::string(), encodingCode);
    size_t end = m_data.find_first_of("\r\n", m_pos);
    std::string line;
    if (end == std::string::npos) {
        line = m_data.substr(m_pos);
        m_pos = m_data.size();
    } else {
        line = m_data.substr(m_pos, end - m_pos);
        // CRLF counts as one line end: for "a\r\nb" the call gives "a" and leaves the cursor at b,
        // while a lone CR or LF skips a single byte.
        m_pos = end + 1;
        if (m_data[end] == '\r' && m_pos < m_data.size() && m_data[m_pos] == '\n') ++m_pos;
    }
    return Tagged(std::move(line), encodingCode);
}

String TextInputStream::Read(Integer count, Integer encodingCode) {
    // A negative count reads nothing; substr caps a count past the end to what remains.
    size_t n = count < 0 ? 0 : static_cast<size_t>(count);
    std::string part = m_pos < m_data.size() ? m_data.substr(m_pos, n) : std::string();
    m_pos += part.size();
    return Tagged(std::move(part), encodingCode);
}

void TextInputStream::PositionB(Int64 position) {
    if (position < 0) position = 0;
    // Positions past the end clamp to the end, and negative ones to 0.
    m_pos = std::min(static_cast<size_t>(position), m_data.size());
}

} // namespace fw
