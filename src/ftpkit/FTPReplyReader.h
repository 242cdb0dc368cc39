#pragma once
// Splits the bytes of an FTP control connection into replies. Lines end in LF
// (a CR before it is dropped); a multi-line reply "ddd-..." runs up to its
// closing line "ddd ..." and becomes one reply whose message holds the lines
// joined by LF. Text outside a reply is skipped. Each byte is looked at a
// bounded number of times, however the bytes are split into reads.
#include "FTPResponse.h"

#include <string>
#include <string_view>

namespace ftpkit {

class FTPReplyReader {
public:
    enum Failure { kNone = 0, kLineTooLong, kReplyTooLarge };

    static constexpr size_t kMaxLine = 64 * 1024;
    static constexpr size_t kMaxReply = 1024 * 1024;

    void Feed(std::string_view bytes);
    // The next complete reply; false when none is complete yet or the reader has failed.
    bool Next(FTPResponse& reply);
    // Set once a line or a reply passes its cap; the reader then gives nothing more.
    Failure Failed() const { return m_failure; }
    // A text for the failure.
    std::string FailureText() const;
    void Reset();

private:
    void Fail(Failure f);

    std::string m_buffer;
    size_t m_pos = 0;  // first byte not yet read as part of a line
    size_t m_scan = 0; // bytes from m_pos on known to hold no LF
    fw::Integer m_multiCode = 0;
    std::string m_multi; // message of the multi-line reply so far
    Failure m_failure = kNone;
};

} // namespace ftpkit
