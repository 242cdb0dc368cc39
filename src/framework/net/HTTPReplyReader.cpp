/*
 * Parses one HTTP/1.x reply incrementally as a state machine. Feed appends bytes to m_buffer and
 * runs Parse, which moves m_pos over complete lines through the status line and headers. It then
 * follows the framing StartBody chose (a length, chunks, or until close) and appends decoded bytes
 * to m_body. Lines are read only through NextLine, which caps unfinished lines and, in header
 * states, the whole header block at kMaxHeaderBytes, and copies header lines raw into m_source.
 * Complete and Failed are final: Feed and End do nothing once either is reached, until Reset.
 */
#include "HTTPReplyReader.h"

#include "SocketError.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace fw {

namespace {

// Strips only spaces and tabs from both ends; an all-blank view becomes empty.
std::string_view TrimOws(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsTokenChar(unsigned char c) {
    // True for visible ASCII other than the listed separators. A NUL byte is rejected by the c >
    // 0x20 test before strchr, which would otherwise match the string's terminator.
    return c > 0x20 && c < 0x7F && !std::strchr("\"(),/:;<=>?@[\\]{}", c);
}

bool ParseDecimal(std::string_view s, UInt64& out) {
    s = TrimOws(s);
    // At most 18 digits keeps the value below 10^18, so it cannot overflow a UInt64; "+5", "5a"
    // and an empty item all fail.
    if (s.empty() || s.size() > 18) return false;
    out = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + static_cast<UInt64>(c - '0');
    }
    return true;
}

} // namespace

void HTTPReplyReader::Reset() {
    // Field by field, so that the buffers keep their capacity for the next reply.
    m_state = State::StatusLine;
    m_framing = Framing::None;
    m_buffer.clear();
    m_pos = 0;
    m_scanned = 0;
    m_headerBytes = 0;
    m_source.clear();
    m_status = 0;
    m_headers = InternetHeaders();
    m_contentLength = -1;
    m_remaining = 0;
    m_body.clear();
    m_error = 0;
}

void HTTPReplyReader::Fail(Integer code) {
    // Clearing the buffer drops unparsed bytes; the state alone keeps later Feed and End calls
    // from doing anything.
    m_state = State::Failed;
    m_error = code;
    m_buffer.clear();
    m_pos = 0;
    m_scanned = 0;
}

void HTTPReplyReader::Feed(std::string_view bytes) {
    if (m_state == State::Complete || m_state == State::Failed) return;
    // Taken only when every buffered byte is already consumed, so byte order is kept; chunked data
    // always goes through the buffer.
    if (m_state == State::Body && m_pos == m_buffer.size()) {
        // Plain body bytes go straight to the body, without the parse buffer.
        if (m_framing == Framing::UntilClose) return m_body.append(bytes), void();
        // Bytes past the announced length are dropped: with 10 bytes remaining and 25 fed, 10 are
        // taken and the reply completes.
        const size_t take = static_cast<size_t>(std::min<UInt64>(bytes.size(), m_remaining));
        m_body.append(bytes.substr(0, take));
        m_remaining -= take;
        if (m_remaining == 0) m_state = State::Complete;
        return;
    }
    m_buffer.append(bytes);
    Parse();
    // The consumed prefix is erased once the buffer is fully used, or once more than 64 KiB lies
    // before m_pos, so a long reply fed in small pieces is not shifted on every call; m_scanned
    // moves down with it.
    if (m_pos > 0 && (m_pos == m_buffer.size() || m_pos > 64 * 1024)) {
        m_buffer.erase(0, m_pos);
        m_scanned -= std::min(m_scanned, m_pos);
        m_pos = 0;
    }
}

void HTTPReplyReader::End() {
    if (m_state == State::Complete || m_state == State::Failed) return;
    // A body framed by the connection's end is complete when the peer closes; in any other state
    // the reply was cut short.
    if (m_state == State::Body && m_framing == Framing::UntilClose)
        m_state = State::Complete;
    else
        Fail(SocketError::kLostConnection);
}

bool HTTPReplyReader::NextLine(std::string& line) {
    // The search goes on where the last one stopped: a line fed in small
    // pieces is scanned once, not once per piece.
    const size_t nl = m_buffer.find('\n', std::max(m_pos, m_scanned));
    const bool inHeaders = m_state == State::StatusLine || m_state == State::Headers;
    if (nl == std::string::npos) {
        m_scanned = m_buffer.size();
        // Also bounds a line that has no LF yet, so unread bytes cannot grow past kMaxHeaderBytes;
        // this holds for chunk-size and trailer lines too.
        if (m_buffer.size() - m_pos > kMaxHeaderBytes) Fail(SocketError::kOpenConnection);
        return false;
    }
    if (inHeaders) {
        // Counts the line with its line end against the header-block limit; three 100-byte lines
        // bring m_headerBytes to 300.
        m_headerBytes += nl + 1 - m_pos;
        if (m_headerBytes > kMaxHeaderBytes) {
            Fail(SocketError::kOpenConnection);
            return false;
        }
        m_source.append(m_buffer, m_pos, nl + 1 - m_pos);
    }
    size_t end = nl;
    // A bare LF ends a line as well as CRLF; only the one CR right before the LF is stripped.
    if (end > m_pos && m_buffer[end - 1] == '\r') --end;
    line.assign(m_buffer, m_pos, end - m_pos);
    m_pos = nl + 1;
    return true;
}

bool HTTPReplyReader::ParseStatusLine(const std::string& line) {
    // HTTP/<digit>.<digit> SP <3 digits> [SP reason]
    if (line.size() < 12 || line.compare(0, 5, "HTTP/") != 0) return false;
    if (!std::isdigit(static_cast<unsigned char>(line[5])) || line[6] != '.' ||
        !std::isdigit(static_cast<unsigned char>(line[7])) || line[8] != ' ')
        return false;
    for (int i = 9; i < 12; ++i)
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    if (line.size() > 12 && line[12] != ' ') return false;
    m_status = std::stoi(line.substr(9, 3));
    // 0xx codes are refused, so a parsed status lies from 100 to 999.
    return m_status >= 100;
}

bool HTTPReplyReader::ParseHeaderLine(const std::string& line) {
    // A continuation line is added to the last header's value; one before any header is malformed.
    // The line is never empty here, because Parse handles blank lines first.
    if (line.front() == ' ' || line.front() == '\t') { // obsolete line folding
        if (m_headers.Count() == 0) return false;
        m_headers.ContinueLastValue(String(std::string(TrimOws(line))));
        return true;
    }
    const size_t colon = line.find(':');
    // Names must be non-empty tokens, so a blank before the colon fails; the value is trimmed of
    // surrounding blanks.
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i)
        if (!IsTokenChar(static_cast<unsigned char>(line[i]))) return false;
    m_headers.AppendHeader(String(line.substr(0, colon)),
                           String(std::string(TrimOws(std::string_view(line).substr(colon + 1)))));
    return true;
}

bool HTTPReplyReader::StartBody() {
    m_headers.Source(String(m_source));
    // Replies with these statuses carry no body whatever their headers say; they complete at the
    // blank line.
    if (m_status < 200 || m_status == 204 || m_status == 304) {
        m_state = State::Complete;
        return true;
    }
    std::string coding;
    // All Transfer-Encoding values are joined with commas and only the final coding decides:
    // "gzip, chunked" is read as chunked, "chunked, gzip" until close. Content-Length is then
    // ignored.
    for (const String& v : m_headers.Values("Transfer-Encoding"))
        coding += "," + v.str();
    if (!coding.empty()) {
        std::string_view last = TrimOws(std::string_view(coding).substr(coding.rfind(',') + 1));
        m_framing = String(std::string(last)) == String("chunked") ? Framing::Chunked : Framing::UntilClose;
        m_state = m_framing == Framing::Chunked ? State::ChunkSize : State::Body;
        return true;
    }
    bool haveLength = false;
    UInt64 length = 0;
    for (const String& v : m_headers.Values("Content-Length")) {
        std::string_view list = v.str();
        while (true) { // "5, 5" is allowed; differing values are not
            const size_t comma = list.find(',');
            UInt64 n = 0;
            // An empty item, as in "5,", fails ParseDecimal, and every item across all
            // Content-Length headers must equal the first.
            if (!ParseDecimal(list.substr(0, comma), n) || (haveLength && n != length)) {
                Fail(SocketError::kOpenConnection);
                return false;
            }
            haveLength = true;
            length = n;
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }
    if (haveLength) {
        m_framing = Framing::Length;
        m_contentLength = static_cast<Int64>(length);
        m_remaining = length;
        // A length of 0 completes the reply at once.
        m_state = length == 0 ? State::Complete : State::Body;
    } else {
        m_framing = Framing::UntilClose;
        m_state = State::Body;
    }
    return true;
}

void HTTPReplyReader::Parse() {
    std::string line;
    while (true) {
        switch (m_state) {
        case State::StatusLine: {
            // Anything that cannot begin a status line fails at once, line end or not.
            const size_t start = std::min(m_buffer.find_first_not_of("\r\n", m_pos), m_buffer.size());
            const size_t n = std::min<size_t>(5, m_buffer.size() - start);
            if (m_buffer.compare(start, n, "HTTP/", n) != 0) return Fail(SocketError::kOpenConnection);
            if (!NextLine(line)) return;
            // m_headerBytes counts these blank lines too, so at most two CRLFs or four bare LFs
            // are skipped; a further empty line reaches ParseStatusLine and fails.
            if (line.empty() && m_headerBytes <= 4) continue; // stray line ends before the reply
            if (!ParseStatusLine(line)) return Fail(SocketError::kOpenConnection);
            m_source.clear(); // the source is the header lines only
            m_state = State::Headers;
            break;
        }
        case State::Headers:
            if (!NextLine(line)) return;
            if (!line.empty()) {
                if (!ParseHeaderLine(line)) return Fail(SocketError::kOpenConnection);
                break;
            }
            m_source.resize(m_source.size() - (m_source.ends_with("\r\n") ? 2 : 1)); // not the blank line
            // 101 counts as final and, being below 200, completes in StartBody with no body.
            if (m_status >= 100 && m_status < 200 && m_status != 101) { // interim reply: the real one follows
                m_headers = InternetHeaders();
                m_source.clear();
                // Resetting the count gives each interim and final header block its own
                // kMaxHeaderBytes and allows stray line ends again.
                m_headerBytes = 0;
                m_state = State::StatusLine;
                break;
            }
            if (!StartBody()) return;
            break;
        case State::Body:
        case State::ChunkData: {
            const size_t available = m_buffer.size() - m_pos;
            if (available == 0) return;
            size_t take = available;
            if (m_framing != Framing::UntilClose)
                take = static_cast<size_t>(std::min<UInt64>(take, m_remaining));
            m_body.append(m_buffer, m_pos, take);
            m_pos += take;
            // An until-close body takes everything and waits for End.
            if (m_framing == Framing::UntilClose) return;
            m_remaining -= take;
            // After a chunk's data, the line end that must follow it is checked in ChunkEnd.
            if (m_remaining == 0) m_state = m_state == State::Body ? State::Complete : State::ChunkEnd;
            break;
        }
        case State::ChunkSize: {
            if (!NextLine(line)) return;
            // Chunk extensions after ';' are dropped: "1a;x=y" gives a chunk of 26 bytes.
            std::string_view size = TrimOws(std::string_view(line).substr(0, line.find(';')));
            // At most 15 hex digits keeps n below 2^60.
            if (size.empty() || size.size() > 15) return Fail(SocketError::kOpenConnection);
            UInt64 n = 0;
            for (char c : size) {
                if (!std::isxdigit(static_cast<unsigned char>(c))) return Fail(SocketError::kOpenConnection);
                n = n * 16 +
                    static_cast<UInt64>(std::isdigit(static_cast<unsigned char>(c))
                                            ? c - '0'
                                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
            }
            m_remaining = n;
            // Size 0 is the last chunk; trailer lines are then read and discarded until a blank
            // line, and go into neither the headers nor m_source.
            m_state = n == 0 ? State::Trailers : State::ChunkData;
            break;
        }
        case State::ChunkEnd:
            if (!NextLine(line)) return;
            if (!line.empty()) return Fail(SocketError::kOpenConnection);
            m_state = State::ChunkSize;
            break;
        case State::Trailers:
            if (!NextLine(line)) return;
            if (line.empty()) m_state = State::Complete;
            break;
        case State::Complete:
        case State::Failed:
            return;
        }
    }
}

} // namespace fw
