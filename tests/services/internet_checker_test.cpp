/*
 * Checks how the internet checker spaces its requests, falls back to a second address and reports
 * changes, and how the HTTP probe judges a reply. The checker tests use two counting probes and
 * move time by stepping frames, so their counts are exact. The probe test talks to a real local
 * server and waits on the Qt event loop.
 */
#include "services/internet/internet_checker.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/devices/http_probe.h"
#include "support/engine_test.h"
#include "support/harness/patience.h"

namespace zidu {
namespace {

// Answers inside Check itself, before the call returns. With an empty reply the callback is not
// called, which leaves the checker to its own timeout.
struct CountingProbe final : ReachabilityProbe {
    bool HasNetwork() const override { return attached; }
    void Check(Answer answer) override {
        ++requests;
        if (reply) {
            answer(*reply);
        }
    }

    bool attached = true;
    std::optional<bool> reply = true;  // without one it stays silent
    int requests = 0;
};

class InternetCheckerTest : public EngineTest {
protected:
    void Start() {
        checker.emplace(InternetChecker::Probes{first, second});
        checker->onInternetStatusChanged.Subscribe(owner, [&](bool up) { changes.push_back(up); });
    }
    // Steps 60 frames for a second, so 0.4s is 24 frames.
    void Wait(Seconds span) { Step(static_cast<int>(span.count() * 60)); }

    ServiceRegistry registry;
    const std::shared_ptr<CountingProbe> first = std::make_shared<CountingProbe>();
    const std::shared_ptr<CountingProbe> second = std::make_shared<CountingProbe>();
    std::optional<InternetChecker> checker;
    std::vector<bool> changes;
};

TEST_F(InternetCheckerTest, AfterAChangeItChecksOftenUntilTheStatusHasSettled) {
    Start();
    checker->SetCheckInterval(0s);
    EXPECT_EQ(TakeLogged("must be greater than 0"), 1);
    // The refused zero must not upset the schedule. 24 requests in 149 seconds is about one in six
    // seconds on average, while the 4 seconds after the change bring two: the checks have become
    // denser again.
    Wait(149s);
    EXPECT_EQ(first->requests, 1 + 24);
    EXPECT_EQ(second->requests, 0);

    first->reply = second->reply = false;
    Wait(4s);
    EXPECT_EQ(first->requests, 1 + 24 + 2);
    EXPECT_EQ(changes, std::vector{false});
}

TEST_F(InternetCheckerTest, ASilentAddressIsTriedTwiceBeforeTheNext) {
    first->reply.reset();
    Start();
    Wait(6.4s);
    EXPECT_FALSE(checker->IsConnected());
    // Both tries of the first address run out between 6.4 and 6.8 seconds; the second address then
    // answers and brings the status up.
    Wait(0.4s);
    EXPECT_TRUE(checker->IsConnected());
    EXPECT_EQ(first->requests, 2);
}

TEST_F(InternetCheckerTest, AForcedCheckWithoutANetworkFailsAtOnceAndSendsNothing) {
    Start();
    first->attached = second->attached = false;
    bool connected = true;
    owner.Run(checker->ForceCheckNowAsync(connected));
    EXPECT_FALSE(connected);
    EXPECT_EQ(changes, std::vector{false});
    // The one request is that of the start, sent while the network was still attached.
    EXPECT_EQ(first->requests + second->requests, 1);
}

TEST(HttpProbeTest, AnyStatusBelow400IsAnAnswerAndSilenceIsNone) {
    // None stands for a server that takes the request and never replies.
    for (const std::optional<int> status : {std::optional(204), {302}, {404}, {}}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket, status] {
                if (status) {
                    socket->write(QString("HTTP/1.1 %1 X\r\nContent-Length: 0\r\n\r\n")
                                      .arg(*status)
                                      .toLatin1());
                }
            });
        });
        std::optional<bool> answer;
        // Only silence may outlast its timeout, however slowly the machine answers.
        HttpProbe probe(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort())),
                        status ? kPatience : 10ms);
        probe.Check([&](bool reachable) { answer = reachable; });
        // Server and probe share this thread, so the loop drives both; without it neither the
        // request nor the timeout would be handled.
        while (!answer) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // 204 and 302 must give true, 404 and silence false.
        EXPECT_EQ(*answer, status && *status < 400) << status.value_or(0);
    }
}

}  // namespace
}  // namespace zidu
