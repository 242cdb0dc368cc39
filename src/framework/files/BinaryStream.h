#pragma once
// BinaryStream: bytes of a file at a movable position, with typed reads and
// writes in the chosen byte order (big-endian unless LittleEndian is set).
// A file made with Create() is written to a temporary file and renamed into
// place by Close() (see AtomicFile); Open() reads, or updates in place.
#include "framework/core/String.h"
#include "framework/files/AtomicFile.h"
#include "framework/files/Readable.h"
#include "framework/files/Writeable.h"

#include <memory>

namespace fw {

class FolderItem;

class BinaryStream : public Readable, public Writeable {
public:
    // Nil on failure; `file.LastErrorCode()` says why.
    static std::shared_ptr<BinaryStream> Create(FolderItem& file, int mode = AtomicFile::kDefaultMode);
    static std::shared_ptr<BinaryStream> Open(FolderItem& file, bool write);

    ~BinaryStream() override;

    String Read(Integer count, Integer encodingCode = String::kEncodingNone) override;
    void Write(const String& bytes) override;
    void Flush() override {}
    bool EndOfFile() const override;
    bool ReadError() const override { return m_readError; }
    bool WriteError() const override { return m_writeError; }

    Int64 Length() const;
    // Shortens or zero-extends the file.
    void Length(Int64 length);
    Int64 Position() const { return m_pos; }
    void Position(Int64 pos) { m_pos = pos < 0 ? 0 : pos; }
    bool LittleEndian() const { return m_littleEndian; }
    void LittleEndian(bool value) { m_littleEndian = value; }

    uint8_t ReadUInt8();
    int8_t ReadInt8();
    uint16_t ReadUInt16();
    int16_t ReadInt16();
    UInt32 ReadUInt32();
    Integer ReadInt32();
    Int64 ReadInt64();
    Single ReadSingle();
    Double ReadDouble();
    void WriteUInt8(uint8_t v);
    void WriteUInt16(uint16_t v);
    void WriteUInt32(UInt32 v);
    void WriteInt64(Int64 v);
    void WriteSingle(Single v);
    void WriteDouble(Double v);

    // Finishes the file; false when anything failed (a created file is then
    // not put in place).
    bool Close();
    Integer LastErrorCode() const { return m_error; }

    BinaryStream(); // use Create/Open

private:
    bool ReadExact(void* out, size_t n);
    void WriteRaw(const void* data, size_t n);
    uint64_t ReadOrdered(size_t n);
    void WriteOrdered(uint64_t v, size_t n);

    AtomicFile m_atomic;
    int m_fd = -1;
    bool m_created = false;
    bool m_writable = false;
    bool m_closed = false;
    bool m_littleEndian = false;
    bool m_readError = false;
    bool m_writeError = false;
    Integer m_error = 0;
    Int64 m_pos = 0;
    int m_uncaught = 0;
};

} // namespace fw
