/*
 * Plays whole matches between four simulated clients and real server processes, plain, over TLS
 * and with four processes on one Postgres database, then checks which servers a client can reach
 * at all. A server has to be started before a match or a probe, since both take its address from
 * the running process. Trust in a certificate is set through Qt's default TLS configuration, which
 * the whole process shares, so the fixture keeps the first one and puts it back.
 */
#include <QSslConfiguration>
#include <deque>

#include "platform/devices/health_probe.h"
#include "platform/rooms/online/web_socket_transport.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/config/game_config_service.h"
#include "support/game_test.h"
#include "support/harness/certificate.h"
#include "support/harness/lockstep_network.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/postgres_database.h"
#include "support/harness/scripted_person.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

bool Connects(const QUrl& url) {
    WebSocketTransport transport(url);
    transport.Open();
    return AwaitArrival(transport).kind == RoomTransport::Arrival::Kind::Opened;
}

bool IsHealthy(const QUrl& url) {
    HealthProbe probe(url, kPatience);
    return AwaitAnswer(probe);
}

// The real server and the game's real sockets.
class LoopbackTest : public testing::Test {
protected:
    // Without this, a certificate trusted by one test would still be the default in the tests that
    // run after it in the same process.
    ~LoopbackTest() override { QSslConfiguration::setDefaultConfiguration(systemTls_); }

    // Frames run far faster than real time, and messages with them.
    void StartServer(const QStringList& arguments = {}) {
        // Emplacing destroys the server held before, so a test may start several in turn; an
        // address taken from an earlier one must be asked for again.
        server.emplace(arguments + QStringList{"--max-messages-per-second", "1000000",
                                               "--max-bytes-per-second", "1000000000"});
    }

    void StartTlsServer(const QString& certifiedFor) {
        const Certificate made = MakeCertificate(folder_.path(), certifiedFor);
        certificate_ = made.certificate;
        StartServer({"--tls-certificate", certificate_, "--tls-key", made.key});
    }

    void TrustCertificate() {
        // Starts from the configuration saved at the beginning and replaces its authorities, so
        // only the certificate of the latest StartTlsServer is trusted. Call it after that one,
        // which sets the path read here.
        QSslConfiguration tls = systemTls_;
        tls.setCaCertificates(QSslCertificate::fromPath(certificate_));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    // Each client on the next of `servers`, by default the one server.
    void PlayAMatchOfFour(std::vector<QUrl> servers = {}) {
        if (servers.empty()) {
            servers.push_back(server->url());
        }
        LockstepNetwork network(simulation, servers.front());
        std::vector<Client*> clients;
        // A deque leaves its elements where they are as it grows at the end, which a vector would
        // not.
        std::deque<ScriptedPerson> people;
        while (clients.size() < 4) {
            Client& client = *clients.emplace_back(&simulation.AddClient());
            // The new client is already counted in the size, hence the minus one: with four
            // servers the clients get servers 0, 1, 2 and 3, with one server they all get server
            // 0.
            network.Plug(client, servers[(clients.size() - 1) % servers.size()]);
            client.Launch();
            GiveCoinsForAnyMap(client);
            GameConfigService::instance(client.engine()).config.FakeOnline = false;
            people.emplace_back(simulation, client);
        }
        // The people enter in turn: each chooses a map and plays until their own client has a Self
        // before the next one chooses.
        for (size_t index = 0; index < clients.size(); ++index) {
            people[index].Choose(MapIds(*clients[index], /*online=*/true).front());
            people[index].PlayUntil([&] { return clients[index]->contexts().game.Has<Self>(); });
        }

        std::map<Client*, int> winnerShownTo;
        // Run again and again until it returns true. A failed expectation ends it too, so a bot
        // found in the match stops the run at once instead of at the limit of 2h.
        const auto playOn = [&] {
            std::ranges::for_each(people, &ScriptedPerson::Act);
            for (Client* client : clients) {
                EXPECT_EQ(client->contexts().game.Count<BotPlayer>(), 0);
            }
            return std::ranges::all_of(people, &ScriptedPerson::IsDone) || HasFailure();
        };
        // Subscribed before the run starts, so that no result is missed. The map is keyed by
        // client: one that shows its result twice still counts once, and the size check needs all
        // four.
        for (Client* client : clients) {
            client->contexts().core.OnAny<ShowFinalGameScoreAndResult>(owner_, [&, client] {
                winnerShownTo[client] = client->contexts().core.Get<EndMatch>().valueWinnerTeam;
            });
        }
        ASSERT_TRUE(simulation.RunUntil(playOn, 2h));
        ASSERT_EQ(winnerShownTo.size(), clients.size());
        for (const auto& [client, winner] : winnerShownTo) {
            EXPECT_EQ(winner, winnerShownTo[clients.front()]);
        }
    }

    // Members are destroyed in reverse order, so at the end of a test the simulation and its
    // clients go before the server that they are connected to.
    std::optional<ServerProcess> server;
    Simulation simulation;

private:
    const QSslConfiguration systemTls_ = QSslConfiguration::defaultConfiguration();
    QTemporaryDir folder_;
    QString certificate_;
    Owner owner_;
};

TEST_F(LoopbackTest, FourClientsPlayAMatchToItsResult) {
    StartServer();
    PlayAMatchOfFour();
}

TEST_F(LoopbackTest, FourClientsPlayAMatchOverTls) {
    StartTlsServer("IP:127.0.0.1");
    TrustCertificate();
    PlayAMatchOfFour();
}

TEST_F(LoopbackTest, FourClientsEachOnAnotherProcessOfOneDatabaseMeetAndPlayAMatch) {
    if (!PostgresDatabase::ServerAddress()) {
        GTEST_SKIP() << "needs scripts/with-postgres";
    }
    PostgresDatabase database;
    QTemporaryDir folder;
    std::deque<ServerProcess> processes;
    std::vector<QUrl> urls;
    for (int each = 0; each < 4; ++each) {
        // These processes do not go through StartServer, so the raised message limits are repeated
        // here. All four share the database and the session key file, and are destroyed before the
        // database object, which is declared first.
        processes.emplace_back(QStringList{"--database", QString::fromStdString(database.address()),
                                           "--session-key-file", folder.filePath("session-key"),
                                           "--max-messages-per-second", "1000000",
                                           "--max-bytes-per-second", "1000000000"});
        urls.push_back(processes.back().url());
    }
    PlayAMatchOfFour(urls);
}

TEST_F(LoopbackTest, AServerThatIsUntrustedMisnamedOrGoneCannotBeReached) {
    const auto expectUnreachable = [this](const char* why) {
        EXPECT_FALSE(Connects(server->url())) << why;
        EXPECT_FALSE(IsHealthy(server->url())) << why;
    };
    StartTlsServer("IP:127.0.0.1");
    expectUnreachable("untrusted");
    // Only the trust changes between the two checks, so the failure before it was the
    // certificate's and not the server's.
    TrustCertificate();
    EXPECT_TRUE(Connects(server->url()) && IsHealthy(server->url()));

    // Trusted this time but issued for another host, so the name alone is left to refuse it.
    StartTlsServer("DNS:elsewhere.invalid");
    TrustCertificate();
    expectUnreachable("misnamed");

    // Plain again, so no certificate plays a part. Stop leaves the optional filled, and its
    // address can still be asked.
    StartServer();
    server->Stop();
    expectUnreachable("gone");
}

}  // namespace
}  // namespace zidu
