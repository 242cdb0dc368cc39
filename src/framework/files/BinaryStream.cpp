/*
 * Implements a file stream that reads and writes at its own position m_pos through pread and
 * pwrite, so the descriptor's offset is never moved. A created file's descriptor belongs to
 * m_atomic: write failures are also reported to it, and Close commits or discards it. An opened
 * file has a plain descriptor that Close closes. Typed values are built byte by byte in
 * ReadOrdered and WriteOrdered, following m_littleEndian, on top of ReadExact and WriteRaw. I/O
 * failures do not throw; they set sticky flags and m_error.
 */
#include "framework/files/BinaryStream.h"

#include "framework/files/FileError.h"
#include "framework/files/FolderItem.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

// m_uncaught records how many exceptions are in flight at construction, so the destructor can tell
// whether it runs because a newer exception is unwinding the stack.
BinaryStream::BinaryStream() : m_uncaught(std::uncaught_exceptions()) {}

std::shared_ptr<BinaryStream> BinaryStream::Create(FolderItem& file, int mode) {
    if (file.HasInvalidName()) {
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    auto stream = std::make_shared<BinaryStream>();
    if (!stream->m_atomic.Open(file.Path(), mode)) {
        file.SetLastErrorCode(stream->m_atomic.LastErrorCode());
        // Marked closed so that the destructor neither commits nor discards a file that never
        // opened.
        stream->m_closed = true;
        return nullptr;
    }
    stream->m_fd = stream->m_atomic.Descriptor();
    stream->m_created = true;
    stream->m_writable = true;
    file.SetLastErrorCode(0);
    return stream;
}

std::shared_ptr<BinaryStream> BinaryStream::Open(FolderItem& file, bool write) {
    if (file.HasInvalidName()) {
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    int fd = ::open(file.Path().c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        file.SetErrorFromErrno(errno);
        return nullptr;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so folders are rejected here as an invalid name; if
    // fstat itself fails, the check is skipped.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        file.SetLastErrorCode(kFileErrorInvalidName);
        return nullptr;
    }
    auto stream = std::make_shared<BinaryStream>();
    stream->m_fd = fd;
    stream->m_writable = write;
    file.SetLastErrorCode(0);
    return stream;
}

BinaryStream::~BinaryStream() {
    if (m_closed) return;
    // When a created stream dies during unwinding, the partial file is discarded instead of being
    // committed; otherwise Close runs and its result is lost.
    if (m_created && std::uncaught_exceptions() > m_uncaught) {
        m_atomic.Discard();
        m_closed = true;
        return;
    }
    Close();
}

bool BinaryStream::EndOfFile() const {
    // Position may be set past the end, and that also counts as end of file.
    return m_fd < 0 || m_pos >= Length();
}

Int64 BinaryStream::Length() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
    return static_cast<Int64>(st.st_size);
}

void BinaryStream::Length(Int64 length) {
    // A negative length is ignored; growing the file fills it with zeros, and the position is left
    // unchanged.
    if (m_fd < 0 || !m_writable || length < 0) return;
    if (::ftruncate(m_fd, length) != 0) {
        m_writeError = true;
        m_error = FileErrorFromErrno(errno);
        if (m_created) m_atomic.ReportError(errno);
    }
}

String BinaryStream::Read(Integer count, Integer encodingCode) {
    std::string out;
    // With no descriptor or a count of zero or less, the result is empty and the position does not
    // move.
    if (m_fd >= 0 && count > 0) {
        out.resize(static_cast<size_t>(count));
        size_t got = 0;
        while (got < out.size()) {
            ssize_t n = ::pread(m_fd, out.data() + got, out.size() - got, m_pos + static_cast<Int64>(got));
            // pread returns 0 at end of file, so the result is simply shorter than count; this is
            // not a read error.
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                m_readError = true;
                m_error = FileErrorFromErrno(errno);
                break;
            }
            got += static_cast<size_t>(n);
        }
        out.resize(got);
        // The position advances by the bytes actually read, even when a failure stopped the loop.
        m_pos += static_cast<Int64>(got);
    }
    String s(std::move(out));
    s.SetEncodingCode(encodingCode);
    return s;
}

void BinaryStream::WriteRaw(const void* data, size_t n) {
    if (m_fd < 0 || !m_writable) {
        m_writeError = true;
        if (m_error == 0) m_error = kFileErrorAccessDenied;
        return;
    }
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < n) {
        // Writing at an offset past the end leaves a gap that POSIX reads back as zeros.
        ssize_t w = ::pwrite(m_fd, p + done, n - done, m_pos + static_cast<Int64>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            m_writeError = true;
            m_error = FileErrorFromErrno(errno);
            if (m_created) m_atomic.ReportError(errno);
            break;
        }
        done += static_cast<size_t>(w);
    }
    // The position advances only by the bytes written, so a failed write leaves it just after the
    // last byte that landed.
    m_pos += static_cast<Int64>(done);
}

void BinaryStream::Write(const String& bytes) {
    WriteRaw(bytes.data(), bytes.size());
}

bool BinaryStream::ReadExact(void* out, size_t n) {
    String s = Read(static_cast<Integer>(n));
    // Zero-filled first, so bytes missing past end of file read as 0; the return value is false
    // for a short read.
    std::memset(out, 0, n);
    std::memcpy(out, s.data(), s.size());
    return s.size() == n;
}

// n is at most 8. Big-endian takes the first byte as most significant: bytes 01 02 give 0x0102,
// and with LittleEndian set they give 0x0201. A short read yields zero bytes and does not set
// ReadError.
uint64_t BinaryStream::ReadOrdered(size_t n) {
    unsigned char b[8];
    ReadExact(b, n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t idx = m_littleEndian ? n - 1 - i : i;
        v = (v << 8) | b[idx];
    }
    return v;
}

// Byte i of v is its i-th least significant byte. Little-endian stores it at b[i]; otherwise it is
// stored from the end. For example, 0x0102 with n 2, big-endian, writes 01 02.
void BinaryStream::WriteOrdered(uint64_t v, size_t n) {
    unsigned char b[8];
    for (size_t i = 0; i < n; ++i) {
        unsigned char byte = static_cast<unsigned char>(v >> (8 * i));
        b[m_littleEndian ? i : n - 1 - i] = byte;
    }
    WriteRaw(b, n);
}

uint8_t BinaryStream::ReadUInt8() {
    return static_cast<uint8_t>(ReadOrdered(1));
}
int8_t BinaryStream::ReadInt8() {
    // The conversion is modular, so a byte of 0xFF gives -1.
    return static_cast<int8_t>(ReadOrdered(1));
}
uint16_t BinaryStream::ReadUInt16() {
    return static_cast<uint16_t>(ReadOrdered(2));
}
int16_t BinaryStream::ReadInt16() {
    return static_cast<int16_t>(ReadOrdered(2));
}
UInt32 BinaryStream::ReadUInt32() {
    return static_cast<UInt32>(ReadOrdered(4));
}
Integer BinaryStream::ReadInt32() {
    return static_cast<Integer>(ReadOrdered(4));
}
Int64 BinaryStream::ReadInt64() {
    return static_cast<Int64>(ReadOrdered(8));
}
Single BinaryStream::ReadSingle() {
    // The four bytes are reinterpreted as a float bit pattern; std::bit_cast requires Single to be
    // exactly four bytes.
    return std::bit_cast<Single>(static_cast<UInt32>(ReadOrdered(4)));
}
Double BinaryStream::ReadDouble() {
    return std::bit_cast<Double>(ReadOrdered(8));
}
void BinaryStream::WriteUInt8(uint8_t v) {
    WriteOrdered(v, 1);
}
void BinaryStream::WriteUInt16(uint16_t v) {
    WriteOrdered(v, 2);
}
void BinaryStream::WriteUInt32(UInt32 v) {
    WriteOrdered(v, 4);
}
void BinaryStream::WriteInt64(Int64 v) {
    WriteOrdered(static_cast<uint64_t>(v), 8);
}
void BinaryStream::WriteSingle(Single v) {
    WriteOrdered(std::bit_cast<UInt32>(v), 4);
}
void BinaryStream::WriteDouble(Double v) {
    WriteOrdered(std::bit_cast<uint64_t>(v), 8);
}

bool BinaryStream::Close() {
    // A repeated Close does nothing more and only reports whether an error was ever recorded.
    if (m_closed) return m_error == 0;
    m_closed = true;
    if (m_created) {
        // The descriptor belongs to m_atomic, so it is only forgotten here; any later read or
        // write then fails.
        m_fd = -1;
        // Any earlier write failure discards the temporary file, so a partial file never replaces
        // the destination.
        if (m_writeError) {
            m_atomic.Discard();
            return false;
        }
        if (!m_atomic.Commit()) {
            m_error = m_atomic.LastErrorCode();
            return false;
        }
        return m_error == 0;
    }
    if (m_fd >= 0) {
        // A close failure is recorded only when no earlier error was, so the first cause is the
        // one kept.
        if (::close(m_fd) != 0 && m_error == 0) m_error = FileErrorFromErrno(errno);
        m_fd = -1;
    }
    return m_error == 0;
}

} // namespace fw
