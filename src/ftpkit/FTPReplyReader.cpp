/*
 * Splits control-connection bytes into replies. Feed appends raw bytes, Next takes complete lines
 * from the buffer and assembles single-line and multi-line replies, and a failure clears all state
 * and latches until Reset. m_pos marks the bytes already consumed and m_scan how far past it no LF
 * was found, so a long line that arrives over many reads is not searched again from its start.
 */
#include "FTPReplyReader.h"

#include <cstring>

namespace ftpkit {

void FTPReplyReader::Reset() {
    m_buffer.clear();
    m_pos = 0;
    m_scan = 0;
    m_multiCode = 0;
    m_multi.clear();
    m_failure = kNone;
}

// Reset runs first because it sets m_failure to kNone; the failure is latched afterwards.
void FTPReplyReader::Fail(Failure f) {
    Reset();
    m_failure = f;
}

std::string FTPReplyReader::FailureText() const {
    switch (m_failure) {
    case kLineTooLong:
        return "The server sent a reply line longer than 64 KiB.";
    case kReplyTooLarge:
        return "The server sent a reply larger than 1 MiB.";
    case kNone:
        break;
    }
    return std::string();
}

void FTPReplyReader::Feed(std::string_view bytes) {
    if (m_failure != kNone) return;
    // What was read goes once per read, not once per line.
    if (m_pos > 0) {
        // Consumed bytes are erased once per Feed, so m_buffer does not grow with replies already
        // returned; m_scan counts from m_pos, so it stays valid after the shift.
        m_buffer.erase(0, m_pos);
        m_pos = 0;
    }
    m_buffer.append(bytes);
}

bool FTPReplyReader::Next(FTPResponse& reply) {
    while (m_failure == kNone) {
        // The search resumes m_scan bytes past the line start, skipping bytes already known to
        // hold no LF.
        const char* begin = m_buffer.data() + m_pos + m_scan;
        const size_t left = m_buffer.size() - m_pos - m_scan;
        const void* lf = left > 0 ? std::memchr(begin, '\n', left) : nullptr;
        if (!lf) {
            // With no LF yet, everything after m_pos counts as scanned, and the reader fails once
            // that unfinished line is over kMaxLine.
            m_scan = m_buffer.size() - m_pos;
            if (m_scan > kMaxLine) Fail(kLineTooLong);
            return false;
        }
        const size_t nl = static_cast<size_t>(static_cast<const char*>(lf) - m_buffer.data());
        if (nl - m_pos > kMaxLine) {
            Fail(kLineTooLong);
            return false;
        }
        std::string_view line(m_buffer.data() + m_pos, nl - m_pos);
        m_pos = nl + 1;
        m_scan = 0;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // Only "ddd " or a bare "ddd" carrying the opening code closes the reply; e.g. after
        // "230-Hi", the line "230 Done" gives the message "Hi\nDone".
        if (m_multiCode) {
            const std::string code = std::to_string(m_multiCode);
            if ((line.size() >= 4 && line.starts_with(code) && line[3] == ' ') || line == code) {
                std::string message = std::move(m_multi);
                if (line.size() > 4) message.append(line.substr(4));
                reply = FTPResponse(m_multiCode, fw::String(std::move(message)));
                m_multi.clear();
                m_multiCode = 0;
                return true;
            }
            // A middle line that repeats the code as "ddd-" adds only the text after the code; any
            // other line is added whole.
            const FTPResponse part = FTPResponse::FromLine(fw::String(std::string(line)));
            const std::string_view text =
                part.Code() == m_multiCode ? std::string_view(part.Message().str()) : line;
            // The +1 counts the LF appended next, so the message gathered so far never exceeds
            // kMaxReply.
            if (m_multi.size() + text.size() + 1 > kMaxReply) {
                Fail(kReplyTooLarge);
                return false;
            }
            m_multi.append(text);
            m_multi += '\n';
            continue;
        }
        FTPResponse r = FTPResponse::FromLine(fw::String(std::string(line)));
        if (r.Code() == 0) continue; // stray text between replies
        // A "ddd-" line opens a multi-line reply, and its text becomes the first line of the
        // message.
        if (r.Partial()) {
            m_multiCode = r.Code();
            m_multi = r.Message().str();
            m_multi += '\n';
            continue;
        }
        reply = std::move(r);
        return true;
    }
    return false;
}

} // namespace ftpkit
