#pragma once
// TextInputStream: reads a text file. The whole file is read when it opens.
// Lines end at CR, LF or CRLF; the terminator is not part of the line. Texts
// carry the stream's Encoding as a tag (none until the caller names one);
// bytes are never converted here.
#include "framework/core/String.h"
#include "framework/files/Readable.h"

#include <memory>

namespace fw {

class FolderItem;

class TextInputStream : public Readable {
public:
    // Nil when the file cannot be read; `file.LastErrorCode()` then says why.
    static std::shared_ptr<TextInputStream> Open(FolderItem& file);
    // A stream over bytes already in memory.
    explicit TextInputStream(std::string bytes);

    String ReadAll();
    String ReadAll(Integer encodingCode);
    String ReadLine();
    String ReadLine(Integer encodingCode);
    String Read(Integer count, Integer encodingCode = String::kEncodingNone) override;
    bool EndOfFile() const override { return m_pos >= m_data.size(); }
    bool ReadError() const override { return false; }

    // Byte position; setting 0 rewinds.
    Int64 PositionB() const { return static_cast<Int64>(m_pos); }
    void PositionB(Int64 position);

    Integer Encoding() const { return m_encoding; }
    void Encoding(Integer code) { m_encoding = code; }
    Integer LastErrorCode() const { return 0; }
    void Close() { m_data.clear(), m_pos = 0; }

private:
    String Tagged(std::string bytes, Integer encodingCode) const;

    std::string m_data;
    size_t m_pos = 0;
    Integer m_encoding = String::kEncodingNone;
};

} // namespace fw
