#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

namespace zidu {

// The real zidu-server on a free loopback port, for as long as this object lives. Unless the
// arguments set them, its time limits are too long for a busy machine to run into.
class ServerProcess {
public:
    // Throws, with the server's log, when it does not come up.
    // Or another program beside the tests that takes the same options, such as a benchmark's floor.
    explicit ServerProcess(const QStringList& arguments = {},
                           const QString& program = "zidu-server");
    ~ServerProcess();

    const QUrl& url() const { return url_; }
    qint64 processId() const { return process_.processId(); }
    std::string Log() const;
    // Sends SIGTERM. False unless it then ends by itself with status 0.
    bool Stop();
    // Sends SIGKILL, and waits for the end.
    void Kill();
    // Stops it still with SIGSTOP, and lets it go on with SIGCONT, as a machine that stalls.
    void Freeze();
    void Thaw();

    double ResidentBytes() const;
    double CpuSeconds() const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    QUrl url_;
};

}  // namespace zidu
