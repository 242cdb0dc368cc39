#pragma once
// fw::Shell: runs an external program. The program and its arguments are
// passed as a vector to the operating system; no command interpreter ever
// sees them, so no outside text can change what runs. Standard input is
// closed (a program that prompts reads end-of-file and cannot hang), except
// in interactive mode, where Write() feeds it. Output and error output are
// merged into Result.
//   Mode 0: Execute waits until the program ends or TimeOut (ms, -1 = none)
//           has passed; then the program is killed and ErrorCode is -1.
//   Mode 1: Execute returns at once; DataAvailable and Completed are raised
//           from the event loop. Mode 2: as 1, with standard input open.
#include "framework/core/String.h"

#include <functional>
#include <memory>
#include <vector>

class QProcess;

namespace fw {

class Shell {
public:
    // ErrorCode when the program could not be started (as a command interpreter reports it).
    static constexpr Integer kCannotStart = 127;

    Shell();
    virtual ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Integer Mode() const { return m_mode; }
    void Mode(Integer m) { m_mode = m; }
    Integer TimeOut() const { return m_timeOut; }
    void TimeOut(Integer ms) { m_timeOut = ms; }

    void Execute(const String& program, const std::vector<String>& arguments);
    // Splits the line into program and arguments with the usual quoting rules
    // (double quotes, backslash); it is still not run through a shell.
    void Execute(const String& commandLine);

    bool IsRunning() const;
    // The exit code once the program ended (0 = success).
    Integer ErrorCode() const { return m_errorCode; }
    // Output gathered so far (all of it in mode 0).
    String Result() const { return String(m_result); }
    // Output gathered since the last ReadAll (modes 1 and 2).
    String ReadAll();
    void Write(const String& text);
    void WriteLine(const String& text) { Write(text + EndOfLine); }
    // Stops the program and discards its events.
    void Close();

    // Events: a slot the owner binds, raised through the virtual.
    std::function<void()> DataAvailable;
    std::function<void()> Completed;

protected:
    virtual void Event_DataAvailable();
    virtual void Event_Completed();

private:
    void Start(const String& program, const std::vector<String>& arguments);

    std::unique_ptr<QProcess> m_process;
    Integer m_mode = 0;
    Integer m_timeOut = -1;
    Integer m_errorCode = 0;
    std::string m_result;
    size_t m_unread = 0;
};

} // namespace fw
