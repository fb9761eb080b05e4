/*
 * Runs the server as a separate process and talks to it over loopback TCP, checking HTTP answers,
 * WebSocket frames, limits, start-up complaints and shutdown as a client meets them. Each test
 * starts a server through the fixture, often with options that bring one limit within reach or
 * lift others out of the way. Clients then connect, greet and enter a room, in that order. A
 * misbehaving or idle client is often set beside a well-behaved one, whose round trip afterwards
 * shows that the server still serves. Other evidence comes from the process itself: its log, its
 * memory and its /proc entry.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>
#include <list>
#include <thread>

#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The real program, over loopback sockets.
class ZiduServerTest : public testing::Test {
protected:
    // A second call in the same test destroys the running process before it starts the new one, so
    // clients of the first are then talking to nobody.
    void Start(const QStringList& arguments = {}) { server.emplace(arguments); }
    // The source address matters because some limits count per address. The client stays connected
    // until the fixture ends or a test erases it from the list, even when the returned reference
    // is dropped.
    RawClient& Connect(const char* from = "127.0.0.1") {
        return clients.emplace_back(server->url().port(), from);
    }

    // Waiting for the answer fixes the order between clients: when this returns, the room exists
    // or has its new member, and another client may rely on that.
    RawClient& Enter(const wire::Request& how, const char* from = "127.0.0.1") {
        RawClient& client = Connect(from);
        client.Greet();
        client.Send(how);
        client.Await<wire::Joined>();
        return client;
    }

    // Returns once the server closes the connection, so it suits the answers that end one. A kept
    // connection needs ReadHttpResponse instead.
    std::string Http(const std::string& request, const char* from = "127.0.0.1") {
        RawClient& client = Connect(from);
        client.Write(request + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return client.ReadToEnd();
    }

    // A full round trip through the room: the raise has to come back to its own sender, which an
    // open but neglected socket would not show.
    static void ExpectServed(RawClient& member) {
        member.Send(wire::Raise{1, "still here"});
        EXPECT_EQ(member.Await<wire::Raised>().text, "still here");
    }

    // Declared before the clients, so it is destroyed after them: members go in reverse order.
    std::optional<ServerProcess> server;
    // A list, because tests hold references to earlier clients while they add more; a vector would
    // move them when it grows.
    std::list<RawClient> clients;
};

TEST_F(ZiduServerTest, AnswersHealthAndNothingElse) {
    Start();
    EXPECT_THAT(Http("GET /health"),
                AllOf(StartsWith("HTTP/1.1 200"), EndsWith("OK\ndatabase answers\n")));
    // Ending at the blank line shows that HEAD got the head and no body.
    EXPECT_THAT(Http("HEAD /health"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(Http("POST /health"), StartsWith("HTTP/1.1 405"));
    EXPECT_THAT(Http("GET /../etc/passwd"), StartsWith("HTTP/1.1 404"));
}

// A backend call's answer, head and body, exactly as a kept connection and a closing one get it,
// whatever the request's fields take in all.
TEST_F(ZiduServerTest, WritesABackendAnswerInFullOnAKeptConnectionAndAClosingOne) {
    Start();
    RawClient& client = Connect();
    // The body is exactly the 10 bytes announced, and its one-byte id is too short, so each call
    // gets the same 400 whatever extra fields it carries.
    const auto call = [&](std::string_view more) {
        client.Write("POST /v1/account/authenticate/device HTTP/1.1\r\nHost: localhost\r\n" +
                     std::string(more) + "Content-Length: 10\r\n\r\n{\"id\":\"d\"}");
    };
    const std::string head =
        "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\nCache-Control: no-store\r\n"
        "Content-Length: 54\r\n";
    const std::string body = R"({"code":3,"error":"\"id\" must be of 10 to 128 bytes"})";
    std::string manyFields;
    // Thirty fields of 93 or 94 bytes, 2,810 in all, make a head far larger than the plain call's.
    for (int field = 0; field < 30; ++field) {
        manyFields += "X-Field-" + std::to_string(field) + ": " + std::string(80, 'v') + "\r\n";
    }
    // Both calls use one connection, so the second can be answered only if the first answer left
    // it open and left no stray bytes behind.
    for (const std::string& more : {std::string(), manyFields}) {
        call(more);
        EXPECT_EQ(client.ReadHttpResponse(), head + "\r\n" + body);
    }
    // Reading to the end also catches anything written after the body, which a read of one
    // response would leave unseen.
    call("Connection: close\r\n");
    EXPECT_EQ(client.ReadToEnd(), head + "Connection: close\r\n\r\n" + body);
}

// What the server cannot read is answered with the reason's status before the close, even to a
// caller who goes on sending what the server will not read.
TEST_F(ZiduServerTest, TellsWhyItCannotReadARequestBeforeTheClose) {
    using namespace std::string_literals;
    // With 1,000 bytes allowed, the chunked case is over the limit with its one chunk: 800 in
    // hexadecimal is 2,048 bytes.
    Start({"--max-request-bytes", "1000"});
    const std::string call = "POST /v1/analytics HTTP/1.1\r\nHost: x\r\n";
    struct Case {
        std::string name;
        std::string bytes;
        std::string status;
    };
    for (const Case& unreadable : {
             Case{"a length beyond any body",
                  call + "Content-Length: 1000000000000\r\n\r\n" + std::string(64'000, 'x'), "413"},
             Case{"a body over its limit in chunks",
                  call + "Transfer-Encoding: chunked\r\n\r\n800\r\n" + std::string(0x800, 'x') +
                      "\r\n0\r\n\r\n",
                  "413"},
             Case{"a head over its limit", "GET /" + std::string(10'000, 'x') + " HTTP/1.1\r\n\r\n",
                  "431"},
             Case{"a negative length", call + "Content-Length: -1\r\n\r\n", "400"},
             Case{"a length given twice", call + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}",
                  "400"},
             Case{"a NUL in the path", "GET /hea\0lth HTTP/1.1\r\n\r\n"s, "400"},
             Case{"a NUL in a header", "GET /health HTTP/1.1\r\nHost: x\0y\r\n\r\n"s, "400"},
             Case{"bytes that are not HTTP", "\x16\x03\x01\x00\x05hello\r\n\r\n", "400"},
             Case{"HTTP/0.9", "GET /health\r\n\r\n", "400"},
             Case{"version 0.9 spelt out", "GET /health HTTP/0.9\r\n\r\n", "400"},
         }) {
        RawClient& client = Connect();
        client.Write(unreadable.bytes);
        // Closing a socket that still has unread input makes TCP send a reset, which can destroy
        // an answer not yet read. The first case leaves up to 64,000 such bytes, so the status
        // line must survive that.
        EXPECT_THAT(client.ReadToEnd(), StartsWith("HTTP/1.1 " + unreadable.status))
            << unreadable.name;
    }
}

TEST_F(ZiduServerTest, SaysWhyItCannotStart) {
    // This server holds its port for the whole test, so that a second one told to listen there
    // must fail.
    Start();
    const QTemporaryDir folder;
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is handed to a server.
    const auto file = [&](const char* name, const char* text) {
        std::ofstream(folder.filePath(name).toStdString()) << text;
        return folder.filePath(name);
    };
    const QString missing = folder.filePath("missing.json");
    const std::pair<QStringList, std::string> cases[] = {
        {{"--listen", server->url().authority()}, "Cannot listen on"},
        {{"--listen", "127.0.0.1:70000"}, "The port needs a number"},
        {{"--max-rooms", "0"}, "--max-rooms needs a number"},
        {{"--max-rooms"}, "needs a value"},
        {{"--loud"}, "Unknown option"},
        {{"--tls-key", "k"}, "go together"},
        {{"--tls-key", "k", "--tls-certificate", "c"}, "Cannot use c and k"},
        {{"--title-data", missing},
         "Cannot read --title-data " + missing.toStdString() + ": No such file"},
        {{"--title-data", folder.path()}, "is a folder"},
        {{"--title-data", file("cut.json", R"({"OnlineGame": )")}, "cut.json is not JSON"},
        {{"--title-data", file("list.json", "[]")}, "list.json must be a JSON object"},
    };
    for (const auto& [arguments, complaint] : cases) {
        // The constructor is expected to throw with the program's complaint in its message, and
        // the lambda lets the matcher catch it.
        EXPECT_THAT([&] { ServerProcess{arguments}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }

    // Nothing is made before the port and the certificate are known to be usable.
    const QString data = folder.filePath("data");
    for (const QStringList& arguments : {QStringList{"--listen", server->url().authority()},
                                         QStringList{"--tls-key", "k", "--tls-certificate", "c"}}) {
        EXPECT_THROW(ServerProcess(arguments + QStringList{"--data-dir", data}),
                     std::runtime_error);
        // The folder must be absent after each failed start: one that fails on the taken port, one
        // on the certificate.
        EXPECT_FALSE(std::filesystem::exists(data.toStdString()))
            << arguments.join(' ').toStdString();
    }
}

TEST_F(ZiduServerTest, StopsCleanlyWhateverItsPeersAreDoingAndLogsNoSecret) {
    Start();
    // Connects and says nothing, so that the stop also meets a peer that has not begun a request.
    Connect();
    RawClient& player = Connect();
    const wire::Welcome identity = player.Greet();
    RawClient& garbled = Connect().Upgrade();
    // The string and the array are left open, so the message fails to parse while it carries a
    // real secret. A log line that quoted the bad input would give it away.
    garbled.Send(R"([{"op":"hello","secret":")" + identity.secret);
    // The answer has to arrive before the stop, so that the message has been handled by the time
    // the log is searched.
    garbled.Await<wire::Error>();

    EXPECT_TRUE(server->Stop());
    EXPECT_EQ(player.Await<wire::Error>().reason, "server stopping");
    EXPECT_THAT(server->Log(), AllOf(HasSubstr("not JSON"), Not(HasSubstr(identity.secret))));
}

TEST_F(ZiduServerTest, CutsOffBadFramesAndFloodsWhileOtherRoomsGoOn) {
    Start();
    RawClient& bystander = Enter(wire::Create{"calm", {4}});
    using namespace std::string_literals;
    const auto repeated = [](const std::string& frame) {
        return fmt::format("{}", fmt::join(std::vector(2000, frame), ""));
    };
    // Each expected close frame is 0x88, a length of 2, then the code with its high byte first:
    // 0x03f1 is 3 * 256 + 241 = 1009. The frames are literals with the s suffix because a plain C
    // string would end at its first NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"\x81\xff\0\0\0\1\0\0\0\0\0\0\0\0"s, "\x88\x02\x03\xf1"},  // 4 GB: close code 1009
        {"\x81\x02[]"s, "\x88\x02\x03\xea"},                        // unmasked: close code 1002
        {"\x81\x81\0\0\0\0\xff"s, "\x88\x02\x03\xef"},              // not UTF-8: close code 1007
        {repeated("\x81\x82\0\0\0\0[]"s), "sending too fast"},
        {repeated("\x89\x80\0\0\0\0"s), "sending too fast"},  // WebSocket's own pings
    };
    for (const auto& [bytes, answer] : cases) {
        RawClient& hostile = Connect();
        hostile.Greet();
        hostile.Write(bytes);
        EXPECT_THAT(hostile.ReadToEnd(), HasSubstr(answer));
        // Checked after each case, so a failure points at the client that disturbed the other
        // room.
        ExpectServed(bystander);
    }
}

// A message may come in fragments, with a ping among them, and each byte in a write of its own.
// The client's own close is answered with its code, and the server closes.
TEST_F(ZiduServerTest, ReadsAMessageInFragmentsAroundAPingAndAnswersACloseWithItsCode) {
    Start();
    RawClient& client = Connect();
    client.Greet();
    const std::string ping = "[" + wire::Encode(wire::Ping{.sent = 7}) + "]";
    const size_t half = ping.size() / 2;
    using namespace std::string_literals;
    // Builds one client frame: the first byte holds the final flag and the kind, the second the
    // mask bit and the length. Seven bits hold the length directly up to 125, so longer text would
    // need another form.
    const auto fragment = [](char first, std::string_view text) {
        return std::string{first, static_cast<char>(0x80 | text.size())} + "\0\0\0\0"s +
               std::string(text);
    };
    // 0x01 opens a text message without ending it, 0x89 is an empty ping, and 0x80 is the
    // continuation that ends the message.
    const std::string bytes = fragment('\x01', ping.substr(0, half)) + "\x89\x80\0\0\0\0"s +
                              fragment('\x80', ping.substr(half));
    for (const char byte : bytes) {
        ASSERT_TRUE(client.Write({&byte, 1}));
        // The pause lets the server read between writes, so that it meets frames cut at every
        // byte, even inside a header.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(client.Receive(), std::nullopt);  // WebSocket's pong, first
    EXPECT_EQ(client.Await<wire::Pong>().sent, 7);
    // The code 4000 is 0x0fa0, 15 * 256 + 160, and the same two bytes must come back in the
    // server's close.
    client.Write("\x88\x82\0\0\0\0\x0f\xa0"s);  // 4000
    EXPECT_EQ(client.ReadToEnd(), "\x88\x02\x0f\xa0");
}

// A control frame is no message: a ping before the hello is answered, and the hello still comes
// first.
TEST_F(ZiduServerTest, AnswersAPingBeforeTheHello) {
    Start();
    RawClient& client = Connect().Upgrade();
    // The explicit size keeps the NUL bytes, at which the literal would otherwise be cut.
    ASSERT_TRUE(client.Write(std::string("\x89\x80\0\0\0\0", 6)));
    EXPECT_EQ(client.Receive(), std::nullopt);  // the pong, before any text
    client.Send(wire::Hello{});
    client.Await<wire::Welcome>();
    client.Send(wire::Create{"r", {4}});
    client.Await<wire::Joined>();
    ExpectServed(client);
}

TEST_F(ZiduServerTest, DropsAMemberThatNeverReads) {
    // The flood limits are lifted so that the talker is not cut off for sending fast before the
    // silent member's queue fills.
    Start({"--max-messages-per-second", "1000000", "--max-bytes-per-second", "1000000000"});
    RawClient& talker = Enter(wire::Create{"r", {4}});
    Enter(wire::Join{"r"});

    // Far more than the server's queue and both kernel buffers hold.
    constexpr int kMostKilobytes = 20'000;
    // The first pass takes the news of the join, and later ones the echo of the previous write.
    // The talker thus keeps reading its own share, and only the other member falls behind.
    for (int sent = 0; talker.Receive().value().find("playerLeft") == std::string::npos; ++sent) {
        ASSERT_LT(sent, kMostKilobytes);
        talker.Send(wire::SetRoom{{{"k", std::string(1000, 'x')}}});
    }
    EXPECT_THAT(server->Log(), HasSubstr("not reading"));
    ExpectServed(talker);
}

// More than both kernel buffers hold waits in the server, and goes out whole and in order, with
// the answer to a ping that came meanwhile between two of its frames.
TEST_F(ZiduServerTest, AMemberThatReadsLateHearsEveryWriteWholeAndInOrder) {
    // The 2,400 writes of 1,000 bytes come to 2.4 MB before framing, more than the 2 MB the queue
    // may hold, so the kernel's buffers must take part of them.
    Start({"--max-messages-per-second", "1000000", "--max-bytes-per-second", "1000000000",
           "--max-queued-bytes", "2000000"});
    RawClient& talker = Enter(wire::Create{"r", {4}});
    RawClient& late = Enter(wire::Join{"r"});
    talker.Await<wire::PlayerEntered>();
    constexpr int kWrites = 2400;
    // Six digits and 994 letters make 1,000 bytes for each number, so a lost, repeated or swapped
    // write shows in the comparison.
    const auto write = [](int number) {
        return PropertyTable{{"k", fmt::format("{:06}", number) + std::string(994, 'x')}};
    };
    for (int number = 0; number < kWrites; ++number) {
        talker.Send(wire::SetRoom{write(number)});
        // Waiting for each echo keeps the talker's own queue short and sends the writes one at a
        // time, which is why the late reader can expect one report in each message.
        ASSERT_EQ(talker.Await<wire::RoomChanged>().properties, write(number));
    }
    late.Write(std::string("\x89\x80\0\0\0\0", 6));
    int pongs = 0;
    // The number moves on only when a table has matched. A pong gives no text and leaves it as it
    // was, and a second empty result fails the test, being an extra pong or the end of the
    // connection.
    for (int number = 0; number < kWrites;) {
        const std::optional<std::string> message = late.Receive();
        if (!message) {
            ASSERT_EQ(++pongs, 1) << server->Log();  // or the end
            continue;
        }
        const std::vector<wire::Report> reports = wire::DecodeReports(*message);
        ASSERT_EQ(reports.size(), 1);
        ASSERT_EQ(std::get<wire::RoomChanged>(reports[0]).properties, write(number++));
    }
    // The pong may also come after the last write, in which case the loop ended without it.
    if (pongs == 0) {
        EXPECT_EQ(late.Receive(), std::nullopt);
    }
    ExpectServed(late);
}

TEST_F(ZiduServerTest, ARequestThatAsksForTooMuchIsToldWhyBeforeTheClose) {
    Start();
    RawClient& host = Enter(wire::Create{"r", {4, 1, 0, {{"k", std::string(1000, 'x')}}}});
    RawClient& greedy = Enter(wire::Join{"r"});
    // Each rejoin costs a copy of the table.
    std::string rejoinLoop = "[";
    // A round is 42 bytes of request and asks for a table of over 1,000 bytes, so some 10 KB of
    // input would cost the server over 250 KB of answers.
    for (int round = 0; round < 250; ++round) {
        rejoinLoop += R"({"op":"leave"},{"op":"rejoin","name":"r"},)";
    }
    // Replaces the last comma, since JSON allows none before the closing bracket.
    rejoinLoop.back() = ']';
    greedy.Send(rejoinLoop);
    EXPECT_THAT(greedy.ReadToEnd(),
                AllOf(HasSubstr(R"({"op":"error","reason":"asking for too much"})"),
                      EndsWith("\x88\x02\x03\xe8")));  // close code 1000
    // The cut must be put down to what was asked for, not to a slow reader, though both involve a
    // growing queue.
    EXPECT_THAT(server->Log(), Not(HasSubstr("not reading")));
    ExpectServed(host);
}

TEST_F(ZiduServerTest, DropsThoseWhoNeverSpeak) {
    Start({"--max-handshake-ms", "200"});
    EXPECT_EQ(Connect().ReadToEnd(), "");

    // Replaces the first server, so the handshake limit set above no longer plays a part.
    Start({"--max-silence-ms", "200"});
    EXPECT_EQ(Connect().Upgrade().Await<wire::Error>().reason, wire::kSilentTooLong);
}

// Each answer of a kept connection moves its deadline: calls closer together than the silence keep
// it open long past it, from the first deadline, the handshake's, on. Silent, it is dropped.
TEST_F(ZiduServerTest, AKeptBackendConnectionIsDroppedAfterASilenceNotBefore) {
    // Calls 50 ms apart keep it for over twice the silence allowed, with room for a stall.
    Start({"--max-silence-ms", "600"});
    RawClient client(server->url().port());
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(1500)) {
        ASSERT_TRUE(client.Write("GET /v1/nothing HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        ASSERT_THAT(client.ReadHttpResponse(), StartsWith("HTTP/1.1 404"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto silent = std::chrono::steady_clock::now();
    EXPECT_EQ(client.ReadToEnd(), "");
    // The last answer came just over 50 ms before the clock started, so about 550 of the 600 ms
    // remain. Asking for 300 leaves room for a late timer and still rules out an early drop.
    EXPECT_GE(std::chrono::steady_clock::now() - silent, std::chrono::milliseconds(300));
}

#if __has_feature(address_sanitizer)
// The sanitizer keeps freed blocks in quarantine, up to 256 MB of them.
constexpr double kReconnectingMemory = 300e6;
#else
// The 256 rooms hold 13 properties of 1,000 bytes each, about 3.3 MB, so the bound leaves room for
// overhead but not for several copies of each table.
constexpr double kReconnectingMemory = 16e6;
#endif

TEST_F(ZiduServerTest, AClientReconnectingInALoopHoldsAFewRoomsAndLittleMemory) {
    Start();
    const double before = server->ResidentBytes();
    PropertyTable full;
    for (int key = 0; key < 13; ++key) {
        full.Set(std::to_string(key), std::string(1000, 'x'));
    }
    int created = 0;
    // The client is destroyed at the end of each pass, yet its room still counts. The break skips
    // the increment, so a refusal of the 257th creation leaves the count at 256.
    for (;; ++created) {
        ASSERT_LE(created, 256);
        RawClient hostile(server->url().port());
        hostile.Greet();
        hostile.Send(wire::Create{std::to_string(created), {4, 0, 300'000, full}});
        const wire::Report answer = wire::DecodeReports(hostile.Receive().value()).back();
        if (std::holds_alternative<wire::Refused>(answer)) {
            break;
        }
    }
    EXPECT_EQ(created, 256);
    EXPECT_LT(server->ResidentBytes() - before, kReconnectingMemory);

    // Another address can still create a room, so the refusal was for the address that had used up
    // its share.
    ExpectServed(Enter(wire::Create{"mine", {4}}, "127.0.0.2"));
}

TEST_F(ZiduServerTest, WhenFullAnswersHealthAndTurnsTheRestAwayUntilAConnectionEnds) {
    constexpr int kOverflowPerAddress = 4;  // the default
    for (const char* limit : {"--max-connections", "--max-connections-per-address"}) {
        // The clients of the previous round go before their server is replaced.
        clients.clear();
        Start({limit, "2"});
        // This member and the next fill the limit of 2, so what follows meets a full server.
        RawClient& stayer = Enter(wire::Create{"r", {4}});
        Enter(wire::Join{"r"});
        EXPECT_THAT(Http("GET /health"), StartsWith("HTTP/1.1 200"));
        EXPECT_THAT(Http("GET /"), AllOf(StartsWith("HTTP/1.1 503"), EndsWith("is full\n")));
        // Four idle connections take up the places kept for overflow, after which even the health
        // check gets no answer.
        for (int held = 0; held < kOverflowPerAddress; ++held) {
            Connect();
        }
        EXPECT_EQ(Http("GET /health"), "");

        // Ends all but the first client. Erasing from a list leaves the reference to that one
        // valid.
        clients.erase(std::next(clients.begin()), clients.end());
        // The news of the departure shows that the server has noticed the closed connection, so
        // its place is free for the join below.
        stayer.Await<wire::PlayerLeft>();
        ExpectServed(stayer);
        ExpectServed(Enter(wire::Join{"r"}));
    }
}

// A table grown by an accept stalls every thread of the process for tens of milliseconds.
TEST_F(ZiduServerTest, HasRoomForAllItsConnectionsFromTheStart) {
    Start({"--max-connections", "3000"});
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    // Linux gives in FDSize the number of descriptor slots allocated to a process, which shows the
    // table's size before any of the connections exist.
    std::ifstream status(fmt::format("/proc/{}/status", server->processId()));
    long room = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("FDSize:")) {
            room = std::stol(line.substr(7));
        }
    }
    // The hard limit caps the expectation, since a process cannot open more files than that,
    // whatever number of connections it is told to allow.
    EXPECT_GE(room, std::min<long>(3000, static_cast<long>(files.rlim_max)));
}

TEST_F(ZiduServerTest, AnswersHealthAtSixteenThousandConnections) {
    Start();
    constexpr int kPerAddress = 256;
    for (int index = 0; index < 16'000; ++index) {
        Connect(fmt::format("127.0.1.{}", 1 + index / kPerAddress).c_str()).Upgrade();
    }
    // The first address holds no connection yet, while the second already has 256; both must get
    // the health answer and be refused the rest.
    for (const char* from : {"127.0.0.1", "127.0.1.1"}) {
        EXPECT_THAT(Http("GET /health", from), StartsWith("HTTP/1.1 200")) << from;
        EXPECT_THAT(Http("GET /", from), StartsWith("HTTP/1.1 503")) << from;
    }
}

}  // namespace
}  // namespace zidu
