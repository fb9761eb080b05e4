#pragma once

#include <QProcess>
#include <csignal>

namespace zidu {

// Sends the signal to the process while it runs. Once it has ended its id reads 0, and a signal to
// 0 would reach the whole process group, the test runner included.
inline void SignalProcess(const QProcess& process, int signal) {
    if (const qint64 id = process.processId(); id > 0) {
        ::kill(static_cast<pid_t>(id), signal);
    }
}

}  // namespace zidu
