#pragma once
// A command sent on the control connection: its verb and argument.
#include "framework/core/String.h"

namespace ftpkit {

class FTPCommand {
public:
    FTPCommand() = default;
    FTPCommand(const fw::String& verb, const fw::String& argument = fw::String())
        : m_verb(verb), m_argument(argument) {}

    const fw::String& Verb() const { return m_verb; }
    const fw::String& Argument() const { return m_argument; }
    // The line as it goes out, without the line end.
    fw::String Line() const { return m_argument.empty() ? m_verb : m_verb + " " + m_argument; }
    // The line as logs may show it: a password is masked.
    fw::String LoggedLine() const;

private:
    fw::String m_verb;
    fw::String m_argument;
};

} // namespace ftpkit
