#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "support/harness/patience.h"
#include "support/harness/raw_client.h"

namespace zidu {
namespace {

using testing::HasSubstr;

constexpr int kFirstPort = 7421;

// scripts/cluster of this source tree, on the programs of this build, with a temporary folder of
// its own that it must leave empty. It leads a process group, as a command of a terminal does.
class Cluster {
public:
    explicit Cluster(int servers) {
        // The database's own user must reach its folder in there.
        QFile::setPermissions(temporary_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther);
        const QDir bin(QCoreApplication::applicationDirPath());
        QDir preset = bin;
        preset.cdUp();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary_.path());
        environment.insert("ZIDU_PRESET", preset.dirName());
        process_.setProcessEnvironment(environment);
        process_.setChildProcessModifier([] {
            setpgid(0, 0);
            std::signal(SIGINT, SIG_DFL);
        });
        process_.start(bin.filePath("../../../scripts/cluster"), {QString::number(servers)});
    }

    ~Cluster() {
        if (process_.state() != QProcess::NotRunning) {
            Signal(/*toGroup=*/true, SIGKILL);
            process_.waitForFinished(kPatienceMs);
        }
    }

    // The lines that it prints once every server listens; none when it ends first, and then what
    // it said on its way out is in `errors`.
    QStringList AwaitJoinLines(int count) {
        QStringList lines;
        while (lines.size() < count && process_.waitForReadyRead(kPatienceMs)) {
            while (process_.canReadLine()) {
                lines << QString::fromUtf8(process_.readLine()).trimmed();
            }
        }
        if (lines.size() < count) {
            process_.waitForFinished(kPatienceMs);
            errors += process_.readAllStandardError().toStdString();
        }
        return lines;
    }

    // To its whole group, as Ctrl-C is, or to the script alone.
    void Signal(bool toGroup, int signal) const {
        if (const auto id = static_cast<pid_t>(process_.processId()); id > 0) {
            ::kill(toGroup ? -id : id, signal);
        }
    }

    int ExitCode() {
        EXPECT_TRUE(process_.state() == QProcess::NotRunning ||
                    process_.waitForFinished(kPatienceMs));
        errors += process_.readAllStandardError().toStdString();
        return process_.exitCode();
    }

    QStringList Left() const {
        return QDir(temporary_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    std::string errors;

private:
    QTemporaryDir temporary_;
    QProcess process_;
};

std::string Get(int port, const std::string& path) {
    RawClient client(port);
    client.Write("GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    return client.ReadHttpResponse();
}

// A socket bound to the loopback port, or -1 while another listens there.
int Bind(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool IsFree(int port) {
    const int socket = Bind(port);
    ::close(socket);
    return socket >= 0;
}

// One test, since the script's ports are fixed.
TEST(ClusterScriptTest, PrintsHowToJoinWithTheStoreOpenAndLeavesNothingBehindHoweverItEnds) {
    const QRegularExpression join(
        R"(^\S*scripts/run --server ws://127\.0\.0\.1:(\d+) --store-public-key (\S+)$)");
    for (const auto& [toGroup, signal, status] :
         {std::tuple{true, SIGINT, 130}, {false, SIGTERM, 143}}) {
        Cluster cluster(2);
        const QStringList lines = cluster.AwaitJoinLines(2);
        ASSERT_EQ(lines.size(), 2) << cluster.errors;
        for (int index = 0; index < 2; ++index) {
            const auto match = join.match(lines[index]);
            ASSERT_TRUE(match.hasMatch()) << lines[index].toStdString();
            EXPECT_EQ(match.captured(1).toInt(), kFirstPort + index);
            EXPECT_THAT(Get(kFirstPort + index, "/v1/purchases/key"),
                        HasSubstr(match.captured(2).toStdString()));
        }

        cluster.Signal(toGroup, signal);
        EXPECT_EQ(cluster.ExitCode(), status) << cluster.errors;
        EXPECT_EQ(cluster.Left(), QStringList()) << signal;
        EXPECT_TRUE(IsFree(kFirstPort) && IsFree(kFirstPort + 1)) << signal;
    }

    // A server that cannot start stops those before it.
    const int taken = Bind(kFirstPort + 1);
    ASSERT_EQ(::listen(taken, 1), 0);
    Cluster cluster(2);
    EXPECT_EQ(cluster.AwaitJoinLines(2).size(), 1);
    EXPECT_EQ(cluster.ExitCode(), 1);
    EXPECT_THAT(cluster.errors, HasSubstr("Cannot listen on 127.0.0.1:7422"));
    EXPECT_EQ(cluster.Left(), QStringList());
    EXPECT_TRUE(IsFree(kFirstPort));
    ::close(taken);
}

}  // namespace
}  // namespace zidu
