#include <gmock/gmock.h>
#include <sys/socket.h>

#include <list>

#include "server/backend/backend_server.h"
#include "support/harness/certificate.h"
#include "support/harness/raw_client.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr unsigned char kPing = 0x89;
constexpr unsigned char kClose = 0x88;
const std::string kPingFrame("\x89\x00", 2);

class SocketsTest : public BackendServerTest {
protected:
    RawClient& Open(const std::string& token, bool encrypted = false) {
        RawClient& socket = sockets.emplace_back(server->url().port());
        if (encrypted) {
            socket.Encrypt();
        }
        return socket.Upgrade("/v1/socket", "Authorization: Bearer " + token + "\r\n");
    }

    // Whether it still answers a message, over the pings that come first.
    static bool Answers(RawClient& socket) {
        socket.Send(R"({"cid":"7","no_such_kind":{}})");
        for (;;) {
            const auto frame = socket.ReceiveFrame();
            if (!frame || frame->head == kClose) {
                return false;
            }
            if (frame->head != kPing) {
                return json::parse(frame->payload)["cid"] == "7";
            }
        }
    }

    std::list<RawClient> sockets;
};

// Past the limit on sockets, nobody's second socket keeps another player's first one out: the
// most silent extra socket gives way. Only when every socket is a different player's is the new
// one closed.
TEST_P(SocketsTest, PlayersWhoHoldSeveralSocketsCannotKeepANewcomerOut) {
    Start({"--max-sockets", "4"});
    std::map<std::string, std::string> tokens;
    for (const std::string name : {"ana", "bob", "cara", "dave", "eve"}) {
        tokens[name] = SignIn("device-" + name + "-0001");
    }
    RawClient& ana1 = Open(tokens["ana"]);
    RawClient& ana2 = Open(tokens["ana"]);
    RawClient& bob1 = Open(tokens["bob"]);
    RawClient& bob2 = Open(tokens["bob"]);
    RawClient& cara = Open(tokens["cara"]);
    RawClient& dave = Open(tokens["dave"]);
    RawClient& eve = Open(tokens["eve"]);

    struct Case {
        std::string name;
        RawClient& socket;
        bool answers;
    };
    for (const Case& held :
         {Case{"ana's first, the most silent extra", ana1, false},
          Case{"ana's second, now her only one", ana2, true},
          Case{"bob's first, the extra after that", bob1, false}, Case{"bob's second", bob2, true},
          Case{"cara", cara, true}, Case{"dave", dave, true},
          Case{"eve, with every place taken", eve, false}}) {
        EXPECT_EQ(Answers(held.socket), held.answers) << held.name;
    }
}

// What keeps a socket is a whole frame: a message, or the pong to the ping that silence brings.
// Bytes that never make a frame do not. The server goes through its sockets from the most silent,
// so a ping at one and a half times the limit comes after the silent ones are closed. The places
// they held are another player's then.
TEST_P(SocketsTest, ASilentSocketIsPingedAndClosedAtItsLimitWhileOneThatAnswersStays) {
    Start({"--max-socket-silence-ms", "1000", "--max-sockets", "3"});
    RawClient& silent = Open(SignIn("device-ana-0001"));
    RawClient& trickling = Open(SignIn("device-bob-0001"));
    // A frame of 4 KB, begun, that comes a byte a ping.
    ASSERT_TRUE(trickling.Write(std::string("\x81\xfe\x10\x00\0\0\0\0", 8)));
    RawClient& answering = Open(SignIn("device-cara-0001"));
    for (int ping = 0; ping < 3; ++ping) {
        const auto frame = answering.ReceiveFrame();
        ASSERT_TRUE(frame && frame->head == kPing);
        ASSERT_TRUE(answering.Write(std::string("\x8a\x80\0\0\0\0", 6)));  // its masked pong
        trickling.Write("x");
    }
    for (RawClient* closed : {&silent, &trickling}) {
        std::array<char, 64> arrived{};
        const auto bytes =
            recv(closed->descriptor(), arrived.data(), arrived.size(), MSG_PEEK | MSG_DONTWAIT);
        EXPECT_THAT(std::string(arrived.data(), std::max<ssize_t>(bytes, 0)),
                    AllOf(StartsWith(kPingFrame), HasSubstr("\x88")));
        EXPECT_THAT(closed->ReadToEnd(), StartsWith(kPingFrame + "\x88"));
    }
    EXPECT_TRUE(Answers(answering));
    EXPECT_TRUE(Answers(Open(SignIn("device-dave-0001")))) << "let in where the silent were";
}

// Over TLS the stream pings by itself, and the same limit holds: bytes that never make a frame
// keep a socket no longer there either.
TEST_P(SocketsTest, OverTlsASilentSocketIsPingedAndClosedAtItsLimitWhileOneThatAnswersStays) {
    // Signed in before, as the tests' calls speak no TLS: the session key outlives the restart.
    const std::string silentToken = SignIn("device-ana-0001");
    const std::string tricklingToken = SignIn("device-bob-0001");
    const std::string answeringToken = SignIn("device-cara-0001");
    const Certificate made = MakeCertificate(folder.path(), "IP:127.0.0.1");
    Start({"--max-socket-silence-ms", "1000", "--tls-certificate", made.certificate, "--tls-key",
           made.key});
    RawClient& silent = Open(silentToken, /*encrypted=*/true);
    RawClient& trickling = Open(tricklingToken, /*encrypted=*/true);
    ASSERT_TRUE(trickling.Write(std::string("\x81\xfe\x10\x00\0\0\0\0", 8)));
    RawClient& answering = Open(answeringToken, /*encrypted=*/true);
    for (int ping = 0; ping < 3; ++ping) {
        const auto frame = answering.ReceiveFrame();
        ASSERT_TRUE(frame && frame->head == kPing);
        ASSERT_TRUE(answering.Write(std::string("\x8a\x80\0\0\0\0", 6)));
        trickling.Write("x");
    }
    // The stream's own timer is put back by any byte, so a trickle may be pinged again before
    // the limit on whole frames closes it; a silent one may be cut off without a close frame.
    for (RawClient* closed : {&silent, &trickling}) {
        std::vector<unsigned char> kinds;
        while (const auto frame = closed->ReceiveFrame()) {
            kinds.push_back(frame->head);
        }
        EXPECT_THAT(kinds, AllOf(testing::Contains(kPing), testing::Each(AnyOf(kPing, kClose))))
            << "until the close";
    }
    EXPECT_TRUE(Answers(answering));
}

ZIDU_ON_BOTH_ENGINES(SocketsTest);

}  // namespace
}  // namespace zidu
