/*
 * Runs BackendClient and BackendSocket against a server process that belongs to each test, and
 * checks sign-in, sessions, refusals, lost connections and time-outs. Calls answer through
 * callbacks, so Await turns a call into a plain return value by running events and frames until
 * the callback comes; Ask and SignIn are built on it. The fixture's client starts without a
 * session, and a test that needs one has to sign in first.
 */
#include "platform/backend/backend_client.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include "platform/backend/backend_socket.h"
#include "support/engine_test.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using testing::HasSubstr;

// The game's client against the real server, with frames run until each answer arrives.
class BackendClientTest : public EngineTest {
protected:
    // If no answer comes within kPatience, value() throws std::bad_optional_access, which fails
    // the test instead of letting it hang.
    template <class Result>
    Result Await(const std::function<void(std::function<void(const Result&)>)>& call) {
        std::optional<Result> result;
        call([&](const Result& answer) { result = answer; });
        // Each turn gives Qt up to 5 ms for its network events and then steps the engine, so an
        // answer that needs either of them can arrive.
        for (const QDeadlineTimer limit(kPatience); !result && !limit.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Step();
        }
        return result.value();
    }
    // Result cannot be deduced from a lambda, so this overload lets the socket's calls be written
    // without naming it.
    BackendResult Await(const std::function<void(BackendDone)>& call) {
        return Await<BackendResult>(call);
    }
    // The type of the reply follows from the request: api::GetAccount gives a BackendReply of
    // api::GetAccount::Answer.
    template <api::Call Request>
    BackendReply<typename Request::Answer> Ask(BackendClient& asking, const Request& request) {
        using Reply = BackendReply<typename Request::Answer>;
        return Await<Reply>([&](auto done) { asking.Ask(request, std::move(done)); });
    }
    BackendReply<api::SignedIn> SignIn(BackendClient& asking) {
        return Ask(asking, api::AuthenticateDevice{.id = "device-0123456789"});
    }

    // Only the scheme changes; the host and port stay those of the running server.
    static QUrl HttpOf(const QUrl& server) {
        QUrl http = server;
        http.setScheme("http");
        return http;
    }

    // This has to be declared before the client, whose initializer reads server.url(). Destruction
    // goes the other way, so the client is gone before the server.
    ServerProcess server;
    BackendClient client{{.server = HttpOf(server.url())}};
};

TEST_F(BackendClientTest, SignsInAndKeepsTheSessionForItsCalls) {
    const auto signedIn = SignIn(client);
    ASSERT_TRUE(signedIn) << signedIn.error->message;
    ASSERT_TRUE(client.session());
    EXPECT_TRUE(client.session()->created);

    const auto account = Ask(client, api::GetAccount{});
    EXPECT_EQ(account.value.user.id, client.session()->userId);

    // A restored session is as good as the one that the sign-in gave.
    BackendClient later{{.server = HttpOf(server.url())}};
    later.SetSession(BackendSession::Restore(client.session()->token));
    EXPECT_TRUE(Ask(later, api::GetAccount{}));
    // The log is looked at after both clients have used the token, so a line that printed it for
    // any of these calls would be found.
    EXPECT_THAT(server.Log(), testing::Not(HasSubstr(client.session()->token)));
}

TEST_F(BackendClientTest, TellsARefusalFromALostConnection) {
    const auto refused = Ask(client, api::GetAccount{});
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error->IsRefusal()) << "no session, so no call went out";

    // The text has the shape of a token, so Restore accepts it and the call goes out; it is the
    // server that refuses it.
    client.SetSession(BackendSession::Restore("0000.9999999999.forged"));
    const auto forged = Ask(client, api::GetAccount{});
    ASSERT_FALSE(forged);
    EXPECT_EQ(forged.error->status, 401);
    EXPECT_EQ(forged.error->code, 16);
    EXPECT_TRUE(forged.error->IsRefusal());

    // The address is taken while the server runs, and the server is then stopped, so the sign-in
    // gets no answer from it.
    QUrl closed = HttpOf(server.url());
    server.Stop();
    BackendClient offline{{.server = closed}};
    const auto lost = SignIn(offline);
    ASSERT_FALSE(lost);
    EXPECT_FALSE(lost.error->IsRefusal());
    // No HTTP answer came that could give a status, so it stays 0, unlike the 401 above.
    EXPECT_EQ(lost.error->status, 0);
}

TEST_F(BackendClientTest, ACallThatGetsNoAnswerEndsAtItsTimeOut) {
    // A listening socket lets the client connect, but nothing here reads the request or replies,
    // so the call can end only by the client's own limit of 200 ms.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    BackendClient patient{{.server = QUrl(QString("http://127.0.0.1:%1").arg(silent.serverPort())),
                           .timeout = std::chrono::milliseconds(200)}};
    const auto result = SignIn(patient);
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.error->IsRefusal());
}

TEST_F(BackendClientTest, OnlyATokensShapeRestoresASession) {
    // A token has three parts between dots: the user's id, the expiry as a number and a last part
    // that may not be empty. Restore checks this shape alone, without asking the server.
    // "zz.123.sig" fails by its id, "abc.-5.sig" and "abc.12x.sig" by their expiry, and "user.123"
    // has too few parts.
    const auto session = BackendSession::Restore("1df72988-10e2-4c07.1799716120.c2ln");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->userId, "1df72988-10e2-4c07");
    EXPECT_EQ(session->expiresAt, 1799716120);
    for (const char* garbage : {"", "garbage", "a.b.c", "user.123", ".123.sig", "zz.123.sig",
                                "abc.-5.sig", "abc.12x.sig", "abc.123."}) {
        EXPECT_FALSE(BackendSession::Restore(garbage)) << garbage;
    }
}

TEST_F(BackendClientTest, TheSocketOpensOnlyWithASessionAndAnswersByRequest) {
    SignIn(client);
    BackendSocket socket(HttpOf(server.url()), std::chrono::seconds(10));
    // The forged session goes first, which also shows that a socket whose connection was refused
    // can be connected again with a good one.
    EXPECT_FALSE(Await([&](BackendDone done) {
        socket.Connect(*BackendSession::Restore("0000.9999999999.forged"), done);
    }));
    ASSERT_TRUE(Await([&](BackendDone done) { socket.Connect(*client.session(), done); }));
    EXPECT_TRUE(socket.IsOpen());
    // The server does not know this kind, so the request itself has to come back with an error,
    // and Await does not run out of time.
    const auto answer = Await([&](BackendDone done) { socket.Send("no_such_kind", {}, done); });
    ASSERT_FALSE(answer) << answer.value;
    EXPECT_EQ(answer.error->code, 3);
}

}  // namespace
}  // namespace zidu
