#pragma once
// fw::HTTPReplyReader: an incremental reader of one HTTP/1.x reply. Feed it the
// bytes as they arrive and call End() when the peer has closed. It answers the
// status and headers once they are complete, hands out the decoded body in
// pieces (chunked transfer coding removed), and says when the reply is
// complete or what went wrong, as a socket error code:
//   101 a malformed status line, header, chunk or length, or an oversized header block;
//   102 the connection ended before the reply was complete.
// Interim 1xx replies are skipped. Bytes after a complete reply are ignored.
#include "InternetHeaders.h"

namespace fw {

class HTTPReplyReader {
public:
    void Reset();
    void Feed(std::string_view bytes);
    void End();

    Boolean HeadersComplete() const { return m_state > State::Headers; }
    Integer Status() const { return m_status; }
    const InternetHeaders& Headers() const { return m_headers; }
    // The body length the headers announce, -1 when unknown.
    Int64 ContentLength() const { return m_contentLength; }

    // Body bytes decoded since the last DiscardBody.
    std::string_view Body() const { return m_body; }
    void DiscardBody() { m_body.clear(); }
    Boolean Complete() const { return m_state == State::Complete; }
    Integer ErrorCode() const { return m_error; }

    static constexpr size_t kMaxHeaderBytes = 64 * 1024;

private:
    enum class State {
        StatusLine,
        Headers,
        Body,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailers,
        Complete,
        Failed
    };
    enum class Framing { None, Length, Chunked, UntilClose };

    bool NextLine(std::string& line);
    bool ParseStatusLine(const std::string& line);
    bool ParseHeaderLine(const std::string& line);
    bool StartBody();
    void Parse();
    void Fail(Integer code);

    State m_state = State::StatusLine;
    Framing m_framing = Framing::None;
    std::string m_buffer;
    size_t m_pos = 0;
    size_t m_scanned = 0; // m_buffer up to here holds no LF past m_pos
    size_t m_headerBytes = 0;
    std::string m_source;
    Integer m_status = 0;
    InternetHeaders m_headers;
    Int64 m_contentLength = -1;
    UInt64 m_remaining = 0; // of the body or of the current chunk
    std::string m_body;
    Integer m_error = 0;
};

} // namespace fw
