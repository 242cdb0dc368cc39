/*
 * Runs an external program through QProcess without any command interpreter. Both Execute
 * overloads reach Start, which ends the previous run and resets the result and error code. In mode
 * 0 Start then blocks until the program exits or the timeout passes. In the other modes it wires
 * QProcess signals that append output to m_result and raise the events. ReadAll hands out the part
 * of m_result not yet read, and Close kills the process and drops its connections; the destructor
 * calls Close.
 */
#include "framework/files/Shell.h"

#include "framework/core/Unhandled.h"

#include <QProcess>
#include <QStringList>

namespace fw {

Shell::Shell() = default;

Shell::~Shell() {
    Close();
}

void Shell::Event_DataAvailable() {
    if (DataAvailable) DataAvailable();
}

void Shell::Event_Completed() {
    if (Completed) Completed();
}

void Shell::Execute(const String& commandLine) {
    QStringList parts = QProcess::splitCommand(QString::fromStdString(commandLine.str()));
    // An empty or blank line yields no program, so it is reported as kCannotStart with an empty
    // result, and any running process is left as it is.
    if (parts.isEmpty()) {
        m_errorCode = kCannotStart;
        m_result.clear();
        return;
    }
    // The first token is the program and the rest become arguments: ls -l "a b" gives program ls
    // with arguments -l and a b.
    String program(parts.takeFirst().toStdString());
    std::vector<String> args;
    for (const QString& p : parts)
        args.emplace_back(p.toStdString());
    Start(program, args);
}

void Shell::Execute(const String& program, const std::vector<String>& arguments) {
    Start(program, arguments);
}

void Shell::Start(const String& program, const std::vector<String>& arguments) {
    // Ending and forgetting the earlier run first keeps its late signals from appending to the new
    // result.
    Close();
    m_result.clear();
    m_unread = 0;
    m_errorCode = 0;
    m_process = std::make_unique<QProcess>();
    QProcess* p = m_process.get();
    p->setProcessChannelMode(QProcess::MergedChannels);
    // Outside mode 2, standard input reads the null device, so a program that prompts sees
    // end-of-file.
    if (m_mode != 2) p->setStandardInputFile(QProcess::nullDevice());
    QStringList args;
    for (const String& a : arguments)
        args << QString::fromStdString(a.str());

    if (m_mode == 0) {
        p->start(QString::fromStdString(program.str()), args);
        // -1 waits without limit; if the program does not start, the process object is dropped and
        // ErrorCode is kCannotStart.
        if (!p->waitForStarted(-1)) {
            m_errorCode = kCannotStart;
            m_process.reset();
            return;
        }
        // A negative TimeOut means no limit; TimeOut 5000 gives up after five seconds.
        bool finished = p->waitForFinished(m_timeOut < 0 ? -1 : m_timeOut);
        m_result = p->readAll().toStdString();
        if (!finished) {
            // Output read before the kill is kept and anything left after it is appended; a
            // timed-out run reports -1 whatever its exit code.
            p->kill();
            p->waitForFinished(-1);
            m_result += p->readAll().toStdString();
            m_errorCode = -1;
        } else {
            // A crash counts as -1, since its exit code carries no meaning.
            m_errorCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        }
        m_process.reset();
        return;
    }

    // The connections use p as context, so they disappear with the process object; the owner's
    // handlers are called inside Guarded.
    QObject::connect(p, &QProcess::readyRead, p, [this, p] {
        m_result += p->readAll().toStdString();
        Guarded([this] { Event_DataAvailable(); });
    });
    // Drains what readyRead has not yet delivered before recording the exit code and raising
    // Completed.
    QObject::connect(p, &QProcess::finished, p, [this, p](int code, QProcess::ExitStatus status) {
        m_result += p->readAll().toStdString();
        m_errorCode = status == QProcess::NormalExit ? code : -1;
        Guarded([this] { Event_Completed(); });
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [this](QProcess::ProcessError error) {
        // Only a failure to start raises Completed from here; a crash still arrives through
        // finished.
        if (error != QProcess::FailedToStart) return;
        m_errorCode = kCannotStart;
        Guarded([this] { Event_Completed(); });
    });
    p->start(QString::fromStdString(program.str()), args);
}

bool Shell::IsRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

String Shell::ReadAll() {
    // min keeps the start in range; m_unread then marks everything returned, so a second call with
    // no new output gives an empty text.
    String out(m_result.substr(std::min(m_unread, m_result.size())));
    m_unread = m_result.size();
    return out;
}

void Shell::Write(const String& text) {
    // Only in mode 2 and while the program runs; otherwise the text is dropped.
    if (m_process && m_mode == 2 && m_process->state() == QProcess::Running)
        m_process->write(text.data(), static_cast<qint64>(text.size()));
}

void Shell::Close() {
    if (!m_process) return;
    QProcess* p = m_process.get();
    // Disconnecting first means the finished signal caused by the kill raises no Completed and
    // adds nothing to the result.
    QObject::disconnect(p, nullptr, nullptr, nullptr);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(-1);
    }
    m_process.reset();
}

} // namespace fw
