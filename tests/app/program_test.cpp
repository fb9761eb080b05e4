#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "backend/backend_credentials.h"
#include "support/engine_test.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"
#include "support/harness/signal_process.h"

namespace zidu {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The real program, on stand-ins for a display and a sound card.
class Program {
public:
    // With `display` it uses that X display instead.
    explicit Program(const QStringList& arguments, const std::optional<QString>& display = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.value_or(""));
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", display ? "" : "offscreen");
        environment.insert("ZIDU_AUDIO_DEVICE", "null");
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment.insert("XDG_DATA_HOME", runtime_.path());
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationDirPath() + "/zidu", arguments);
    }

    bool WaitUntilReady() {
        while (output.find("The game is ready") == std::string::npos) {
            if (!process_.waitForReadyRead(kPatienceMs)) {
                return false;
            }
            output += process_.readAll().toStdString();
        }
        return true;
    }

    // Reads the output meanwhile. False when the program ends or runs out of patience first.
    bool WaitUntil(const std::function<bool()>& done) {
        for (const QDeadlineTimer limit(kPatience); !done(); process_.waitForReadyRead(10)) {
            output += process_.readAll().toStdString();
            if (process_.state() == QProcess::NotRunning || limit.hasExpired()) {
                return false;
            }
        }
        return true;
    }

    void Send(int signal) const { SignalProcess(process_, signal); }

    // -1 when it crashes or does not end.
    int ExitStatus() {
        const bool ended = process_.waitForFinished(kPatienceMs);
        output += process_.readAll().toStdString();
        return ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    std::string output;

private:
    QTemporaryDir runtime_;
    QProcess process_;
};

class ProgramTest : public testing::Test {
protected:
    std::map<fs::path, std::optional<std::string>> PlayersFiles() const {
        std::map<fs::path, std::optional<std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(data.toStdString())) {
            files[entry] = entry.is_regular_file() ? ReadFile(entry) : std::nullopt;
        }
        return files;
    }

    static void ExpectRefusal(const QStringList& arguments, const std::string& reason,
                              const std::optional<QString>& display = {}) {
        Program game(arguments, display);
        EXPECT_EQ(game.ExitStatus(), 1) << reason;
        EXPECT_THAT(game.output, testing::AllOf(testing::StartsWith("zidu: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }

    QTemporaryDir folder;
    const QString data = folder.filePath("player");
};

TEST_F(ProgramTest, WithoutADisplayItStillHelpsAndSaysWhyItCannotOpen) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "zidu "}}) {
        Program game({option}, /*display=*/"");
        EXPECT_EQ(game.ExitStatus(), 0) << option;
        EXPECT_THAT(game.output, HasSubstr(text));
    }
    for (const char* display : {"", "unix:4711"}) {
        ExpectRefusal({"--data-dir", data}, "no display", display);
    }
    EXPECT_FALSE(fs::exists(data.toStdString()));
}

TEST_F(ProgramTest, ItKeepsItsFolderToItselfAndQuitsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Program game({"--data-dir", data});
        ASSERT_TRUE(game.WaitUntilReady()) << game.output;
        ExpectRefusal({"--data-dir", data}, "another game is using");

        game.Send(signal);
        EXPECT_EQ(game.ExitStatus(), 0) << game.output;
        EXPECT_THAT(game.output, testing::Not(HasSubstr("error: ")));
        const DataFolder left(data.toStdString(), Durability::Unsynced);
        EXPECT_EQ(Preferences(left).GetString(PreferenceKey("pauseKey")), "0");
    }
}

TEST_F(ProgramTest, ABadStartGivesOneMessageAndChangesNoData) {
    DataFolder(data.toStdString(), Durability::Unsynced).Replace("preferences.json", "{}");
    const auto before = PlayersFiles();

    ExpectRefusal({"--data-dir", data, "--cheat"}, "cheat");
    ExpectRefusal({"--data-dir", data, "stray"}, "stray");
    ExpectRefusal({"--data-dir", ""}, "needs a folder");
    ExpectRefusal({"--data-dir", data + "/lock/under a file"}, "cannot write");
    ExpectRefusal({"--data-dir", data, "--assets", data + "/missing"}, "no folder");
    ExpectRefusal({"--data-dir", data, "--cacert", data + "/missing.pem"},
                  "Cannot read the certificate authorities");
    const QString notPem = folder.filePath("not.pem");
    ReplaceFile(notPem.toStdString(), "-----BEGIN NOTHING-----", Durability::Unsynced);
    ExpectRefusal({"--data-dir", data, "--cacert", notPem}, "no PEM certificate");
    for (const fs::path name : Assets::List("config/")) {
        const QTemporaryDir assets;
        const fs::path file = assets.path().toStdString() / name;
        create_directories(file.parent_path());
        ReplaceFile(file, R"({"cut": "sh)", Durability::Unsynced);
        ExpectRefusal({"--data-dir", data, "--assets", assets.path()}, name.stem());
    }
    EXPECT_EQ(PlayersFiles(), before);
}

// A certificate authority of one's own and a certificate for this machine that it signs, as a
// trial of TLS on one machine makes them.
void MakeTrialCertificates(const QDir& folder) {
    const auto openssl = [&](const QStringList& arguments) {
        QProcess run;
        run.setWorkingDirectory(folder.path());
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start("openssl", arguments);
        ASSERT_TRUE(run.waitForFinished(kPatienceMs) && run.exitCode() == 0)
            << run.readAll().toStdString();
    };
    const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    openssl(QStringList{"req", "-x509"} + newKey +
            QStringList{"-subj", "/CN=Trial authority", "-keyout", "ca-key.pem", "-out", "ca.pem"});
    openssl(QStringList{"req"} + newKey +
            QStringList{"-subj", "/CN=localhost", "-keyout", "key.pem", "-out", "request.pem"});
    ReplaceFile(folder.filePath("names").toStdString(), "subjectAltName=DNS:localhost,IP:127.0.0.1",
                Durability::Unsynced);
    openssl({"x509", "-req", "-in", "request.pem", "-CA", "ca.pem", "-CAkey", "ca-key.pem",
             "-extfile", "names", "-out", "chain.pem"});
}

TEST_F(ProgramTest, SignsInToATlsServerWhoseAuthorityItIsGiven) {
    const QDir trial(folder.filePath("trial"));
    trial.mkpath(".");
    MakeTrialCertificates(trial);
    const ServerProcess server(
        {"--tls-certificate", trial.filePath("chain.pem"), "--tls-key", trial.filePath("key.pem")});

    Program game({"--data-dir", data, "--server", server.url().toString(), "--cacert",
                  trial.filePath("ca.pem")});
    // Read as it lies: the game holds the folder.
    const fs::path credentials = data.toStdString() / fs::path(BackendCredentials::kFileName);
    EXPECT_TRUE(game.WaitUntil([&] {
        const auto file = ReadFile(credentials);
        return file && nlohmann::json::parse(*file, nullptr, false)
                               .value(std::string(BackendCredentials::kSession), "")
                               .size() > 0;
    })) << game.output;
}

}  // namespace
}  // namespace zidu
