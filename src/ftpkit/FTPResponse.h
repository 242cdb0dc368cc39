#pragma once
// One reply of an FTP server, or a reply made up by the kit (code 0) to say
// why an operation failed without the server having answered so.
#include "framework/core/String.h"

namespace ftpkit {

class FTPResponse {
public:
    FTPResponse() = default;
    FTPResponse(fw::Integer code, const fw::String& message, bool partial = false)
        : m_code(code), m_message(message), m_partial(partial) {}

    // Parses one reply line "ddd message" or "ddd-message"; anything else
    // becomes a code-0 reply holding the line.
    static FTPResponse FromLine(const fw::String& line);

    fw::Integer Code() const { return m_code; }
    // The text after the code and the one character that follows it.
    const fw::String& Message() const { return m_message; }
    // The code and "-" (partial) or " ", then the message; the message alone for code 0.
    fw::String Text() const;
    bool Partial() const { return m_partial; }

private:
    fw::Integer m_code = 0;
    fw::String m_message;
    bool m_partial = false;
};

} // namespace ftpkit
