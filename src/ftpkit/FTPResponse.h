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

    // Parses one reply line "ddd message" or "ddd-message", the first digit 1
    // to 5; anything else becomes a code-0 reply holding the line.
    static FTPResponse FromLine(const fw::String& line);

    fw::Integer Code() const { return m_code; }
    // The text after the code and the one character that follows it.
    const fw::String& Message() const { return m_message; }
    // The code and "-" (partial) or " ", then the message; the message alone for code 0.
    fw::String Text() const;
    bool Partial() const { return m_partial; }

    // What some replies carry in their message, read without trusting it:
    // the size a 150 reply announces as "(N bytes)", -1 when it names none or
    // one past any real file's size;
    double AnnouncedSize() const;
    // the port of a 227 reply "(h1,h2,h3,h4,p1,p2)", 0 when malformed;
    int PassivePort() const;
    // the quoted path of a 257 reply with doubled quotes undone, empty when none.
    fw::String QuotedPath() const;

private:
    fw::Integer m_code = 0;
    fw::String m_message;
    bool m_partial = false;
};

} // namespace ftpkit
