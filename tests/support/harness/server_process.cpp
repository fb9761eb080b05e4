/*
 * Runs a server program as a child process and learns its address from its log. The constructor
 * returns once the log names the address, so url() is ready for use from then on. Log and data go
 * to a temporary folder that outlives the process, as the destructor kills and waits before the
 * members go.
 */
#include "support/harness/server_process.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <csignal>
#include <fstream>

#include "platform/engine/files.h"
#include "support/harness/patience.h"
#include "support/harness/signal_process.h"

namespace zidu {

ServerProcess::ServerProcess(const QStringList& arguments, const QString& program) {
    process_.setStandardErrorFile(folder_.filePath("log"));
    // Runs in the child before the program starts. The kernel then kills the server when the
    // thread that started it ends, even if a crash skips the destructor.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Port 0 lets the system pick a free port. The defaults precede the caller's arguments, which
    // can set the same options again.
    QStringList defaults{"--listen", "127.0.0.1:0",      "--max-handshake-ms",
                         "3600000",  "--max-silence-ms", "3600000"};
    if (!arguments.contains("--data-dir")) {
        defaults << "--data-dir" << folder_.filePath("data");
    }
    process_.start(QCoreApplication::applicationDirPath() + "/" + program, defaults + arguments);
    // The newline is part of the pattern, so a line that is still half written does not pass for
    // an address.
    const QRegularExpression listening("listening on (\\S+)\n");
    // waitForFinished doubles as the pause of up to 5 ms between looks and as the way an early
    // exit is noticed.
    for (const QDeadlineTimer limit(kPatience); url_.isEmpty(); process_.waitForFinished(5)) {
        if (process_.state() == QProcess::NotRunning || limit.hasExpired()) {
            throw std::runtime_error(program.toStdString() + " did not start. " + Log());
        }
        url_ = listening.match(QString::fromStdString(Log())).captured(1);
    }
}

ServerProcess::~ServerProcess() {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
}

std::string ServerProcess::Log() const {
    return ReadFile(folder_.filePath("log").toStdString()).value_or("");
}

// On a timeout this returns false and leaves the process running.
bool ServerProcess::Stop() {
    process_.terminate();
    return process_.waitForFinished(kPatienceMs) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

void ServerProcess::Kill() {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
}

void ServerProcess::Freeze() { SignalProcess(process_, SIGSTOP); }

void ServerProcess::Thaw() { SignalProcess(process_, SIGCONT); }

double ServerProcess::ResidentBytes() const {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are total and resident size in pages: 2500 resident pages of 4096 bytes
    // make 10240000 bytes. If the file cannot be read, the result is 0.
    std::ifstream(fmt::format("/proc/{}/statm", process_.processId())) >> totalPages >>
        residentPages;
    return residentPages * getpagesize();
}

double ServerProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
        clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("zidu-server's processor time cannot be read");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace zidu
