/*
 * Measures how one game load behaves on one server process with SQLite, one with PostgreSQL and
 * three sharing a PostgreSQL. For each setting in turn, the benchmark starts the processes, seats
 * the players through matchmaking, gathers a clan and warms the rooms up. Then the main thread
 * drives room writes while one thread makes backend calls and another posts clan messages. The
 * threads share plain vectors and strings without locks, so the results are read only after both
 * have been joined. Any exception ends the whole run with an error naming the setting and the
 * stage.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <optional>
#include <thread>

#include "room_load.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kConnections = 2'000;  // in rooms of four
constexpr int kWritesPerSecond = 2'000;
// Scales all three loads alike: 16,000 room writes, 400 players and 80 clan messages.
constexpr int kSeconds = 8;
// Each a sign-in, a board write and a board read, through the process next in turn.
constexpr int kPlayersPerSecond = 50;
// Clan messages, each heard by every member: half of the members' sockets are on the writer's
// process when there is one, a third of them when there are three.
constexpr int kMessagesPerSecond = 10;
constexpr int kClanMembers = 6;
// A message that has not reached a member by then is lost, and the run fails rather than wait.
constexpr auto kPushPatience = 5s;

// Used both to seek a room and to create one, so that a room made by one player fits what the next
// asks for.
const PropertyTable kOffer{{"1", "No"}, {"RoomNumberOfPlayers", kRoomSize}, {"Game", "Zidu"}};

double Milliseconds(Steady::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes its samples by value, so the caller's order survives the sort. The index is rounded down:
// with 1,200 samples and percent 99 it is 1199 * 99 / 100 = 1187. No samples give 0, which a
// reader can't tell from a measured zero.
double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
}

// The processes of one setting, sharing a database and a session key.
struct Processes {
    // The limits are set far above the load because all the clients come from this one program,
    // and a limit reached would be measured instead of the server. Every process is given the same
    // arguments, hence the same key file and, with PostgreSQL, the same database.
    Processes(bool postgres, int count) {
        QStringList arguments{"--max-connections-per-address",
                              "100000",
                              "--max-rooms-per-address",
                              "100000",
                              "--max-silence-ms",
                              "600000",
                              "--max-calls-per-second",
                              "10000000",
                              "--max-sockets",
                              "100000",
                              "--session-key-file",
                              folder.filePath("session-key")};
        if (postgres) {
            database.emplace();
            arguments << "--database" << QString::fromStdString(database->address());
        }
        // Built in place in a deque, which doesn't move its elements as it grows.
        for (int each = 0; each < count; ++each) {
            servers.emplace_back(arguments);
        }
    }
    // Wraps round, so callers can pass a running number: with three processes, player 4 goes to
    // process 1. It needs at least one process.
    int Port(int index) const { return servers[index % servers.size()].url().port(); }
    // Unlike Port, this doesn't wrap: the index must be below the number of processes.
    double CpuSeconds(int index) const { return servers[index].CpuSeconds(); }

    // The order of these three matters. Members are destroyed last to first, so the servers go
    // before the database they use, and the folder holding their key file goes last.
    QTemporaryDir folder;
    std::optional<PostgresDatabase> database;
    std::deque<ServerProcess> servers;
};

// A clan whose members' backend sockets are spread over the processes in turn, all listening to
// its chat. Its writers are the members on the first process.
class Clan {
public:
    // Signs in each member, puts it in the group and then joins its socket to the group's chat,
    // one member at a time. Member 0 must come first, since it creates the group whose id the
    // others join by.
    explicit Clan(const Processes& processes) {
        std::vector<std::string> tokens;
        std::string groupId;
        for (int member = 0; member < kClanMembers; ++member) {
            const BackendCalls calls(processes.Port(member));
            const std::string token =
                Expect(calls.SignIn("bench-clan-" + std::to_string(member))).body["token"];
            if (member == 0) {
                groupId = Expect(calls.Call("POST", "/v1/group",
                                            {{"name", "zidu_Everywhere"},
                                             {"open", true},
                                             {"max_count", kClanMembers}},
                                            token))
                              .body["id"];
            } else {
                Expect(calls.Call("POST", "/v1/group/" + groupId + "/join", nullptr, token));
            }
            RawClient& socket = sockets_.emplace_back(processes.Port(member));
            socket.Upgrade("/v1/socket", "Authorization: Bearer " + token + "\r\n");
            socket.Send(
                json{{"cid", "join"}, {"channel_join", {{"target", groupId}, {"type", 3}}}}.dump());
            // Waiting for the answer ensures that this socket is in the chat before any message is
            // posted; otherwise a missing push could just mean a late join. Each member's answer
            // overwrites the channel id, and the last one is kept.
            channel_ = Next(socket, [](const json& got) {
                return got.value("cid", "") == "join";
            })["channel_join"]["id"];
            // Mirrors the wrapping in Port. With three processes, members 0 and 3 are here and the
            // other four elsewhere; with one process all six are here.
            here_.push_back(member % processes.servers.size() == 0);
        }
    }

    // Posts message `number` through a writer on the first process, and adds how long it took to
    // reach each member to `here` or `elsewhere`, by where the member's socket is.
    void Post(int number, std::vector<double>& here, std::vector<double>& elsewhere) {
        const std::vector<int> writers = Writers();
        // Member 0 is always on the first process, so the list is never empty and the remainder is
        // defined. With three processes the writers are members 0 and 3, taking turns by message
        // number.
        RawClient& writer = sockets_[writers[number % writers.size()]];
        // The number makes each content unique within a run, so a member's wait can't be satisfied
        // by an earlier message.
        const std::string content = json{{"n", number}}.dump();
        // Taken before the send, so the figures cover the writer's own sending too.
        const auto sent = Steady::now();
        writer.Send(json{{"channel_message_send", {{"channel_id", channel_}, {"content", content}}}}
                        .dump());
        // The writer waits for its own message like the rest. As Post returns only once every
        // member has the message, at most one is under way at a time, and a slow one delays those
        // after it.
        for (size_t member = 0; member < sockets_.size(); ++member) {
            // Read one after the other, so a later socket's figure also holds the reading of those
            // before it: an upper bound.
            Next(sockets_[member], [&](const json& got) {
                return got.contains("channel_message") &&
                       got["channel_message"].value("content", "") == content;
            });
            (here_[member] ? here : elsewhere).push_back(Milliseconds(Steady::now() - sent));
        }
    }

private:
    // Hands the answer through when its status is 200, so that a call's body can be used in the
    // same expression, and throws with the body otherwise.
    static HttpAnswer Expect(HttpAnswer answer) {
        if (answer.status != 200) {
            throw std::runtime_error("A call failed: " + answer.body.dump());
        }
        return answer;
    }

    // The first message that `wanted` takes, passing over the others (answers, notices of joins);
    // throws when none has come within the patience, or the socket was refused.
    template <class Wanted>
    json Next(RawClient& socket, Wanted wanted) const {
        // One deadline for the whole wait, not for each message: a stream of unwanted messages
        // doesn't extend it.
        const auto limit = Steady::now() + kPushPatience;
        for (;;) {
            pollfd readable{.fd = socket.descriptor(), .events = POLLIN, .revents = 0};
            // Rounded up, so that a remaining 0.4 ms polls for 1 ms instead of giving up early.
            // Past the limit the value is negative, and is raised to 0 below because poll takes a
            // negative timeout as waiting without end.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - Steady::now());
            // Data the client has already read from the descriptor would not wake poll, so the
            // client's own buffer is asked first.
            if (!socket.HasUnread() &&
                poll(&readable, 1, static_cast<int>(std::max(left.count(), 0L))) <= 0) {
                throw std::runtime_error("A clan message did not arrive within " +
                                         std::to_string(kPushPatience / 1s) + " s");
            }
            const std::optional<std::string> received = socket.Receive();
            if (!received) {
                throw std::runtime_error("A member's socket was closed");
            }
            json message = json::parse(*received);
            // Checked before `wanted`, so a refusal is reported at once with its text rather than
            // as a message that never arrived.
            if (message.contains("error")) {
                throw std::runtime_error("The socket refused: " + message.dump());
            }
            if (wanted(message)) {
                return message;
            }
        }
    }

    std::vector<int> Writers() const {
        std::vector<int> writers;
        for (int member = 0; member < std::ssize(here_); ++member) {
            if (here_[member]) {
                writers.push_back(member);
            }
        }
        return writers;
    }

    // Index for index with here_: entry n of both belongs to member n.
    std::deque<RawClient> sockets_;
    std::vector<bool> here_;  // on the writers' process
    std::string channel_;
};

// Seeks a room as the game does, following a redirect; returns when it is in one.
void SeekRoom(std::deque<RawClient>& clients, int number) {
    RawClient* client = &clients.back();
    // Kept beyond the first connection, so that after a redirect the player returns as the same
    // user.
    const wire::Welcome identity = client->Greet();
    client->Send(wire::JoinRandom{kOffer, kRoomSize});
    for (;;) {
        // A closed socket yields no value, and value() then throws, which ends the run instead of
        // looping.
        for (const wire::Report& report : wire::DecodeReports(client->Receive().value())) {
            if (std::holds_alternative<wire::Joined>(report)) {
                return;
            }
            // With no room to be had, the player makes one, named by its own number so that names
            // don't clash within a setting. The loop goes on until the server reports the player
            // as joined.
            if (std::holds_alternative<wire::Refused>(report)) {
                client->Send(wire::Create{
                    "room" + std::to_string(number),
                    {kRoomSize, 90'000, 90'000, kOffer, {"1", "RoomNumberOfPlayers", "Game"}}});
            } else if (const auto* redirect = std::get_if<wire::Redirect>(&report)) {
                const int port = QUrl(QString::fromStdString(redirect->url)).port();
                // The old connection is dropped before the new one is made, and `client` must be
                // pointed at the replacement, since the pop ends the object it referred to.
                clients.pop_back();
                client = &clients.emplace_back(port);
                client->Upgrade().Send("[" +
                                       wire::Encode(wire::Hello{.userId = identity.userId,
                                                                .secret = identity.secret}) +
                                       "," + wire::Encode(wire::Join{redirect->name}) + "]");
            }
        }
    }
}

// The same load on one process on SQLite, one on PostgreSQL and three on one PostgreSQL: rooms of
// four filled through matchmaking, writes to them at an even rate, and beside them the backend's
// sign-in and board mix and a clan's chat. Needs scripts/with-postgres and a few idle cores.
void ClusterScaling(benchmark::State& state) {
    // Raises the soft limit on open files to the hard one, since this program alone holds 2,000
    // player sockets. It is done before any server starts, because child processes inherit the
    // limit.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    struct Setting {
        std::string name;
        bool postgres;
        int processes;
    };
    const Setting settings[] = {
        {"sqlite1", false, 1}, {"postgres1", true, 1}, {"postgres3", true, 3}};

    for ([[maybe_unused]] auto _ : state) {
        std::string stage;
        // The try is inside the loop, so each setting's clients and processes are gone before the
        // next setting starts, and the settings don't compete for cores.
        for (const Setting& setting : settings)
            try {
                stage = "filling";
                const Processes processes(setting.postgres, setting.processes);
                std::deque<RawClient> clients;
                std::vector<double> joins;
                for (int number = 0; number < kConnections; ++number) {
                    clients.emplace_back(processes.Port(number));
                    // The connection is already made here, so a join's time covers the greeting
                    // and the search, and a reconnection if there is a redirect.
                    const auto began = Steady::now();
                    SeekRoom(clients, number);
                    joins.push_back(Milliseconds(Steady::now() - began));
                }
                stage = "making a clan";
                Clan clan(processes);
                stage = "warming up";
                // Twice the rate, so about two seconds of writes; its delays are discarded.
                Drive(clients, kWritesPerSecond, kWritesPerSecond * 2);  // also the news of entries

                std::vector<double> calls;
                int failures = 0;
                std::string backendFailure;
                // Declared after everything it writes to. If the main thread throws, the jthread's
                // destructor joins first, while those variables and the processes still exist.
                std::jthread backend([&] {
                    const auto start = Steady::now();
                    for (int player = 0; player < kPlayersPerSecond * kSeconds; ++player)
                        try {
                            // Each start is fixed from the beginning, not from the previous call:
                            // player 25 is due at 0.5 s. After a slow call the next ones start at
                            // once until the schedule is caught up.
                            std::this_thread::sleep_until(start +
                                                          1.0s * player / kPlayersPerSecond);
                            const BackendCalls through(processes.Port(player));
                            auto began = Steady::now();
                            const HttpAnswer signedIn =
                                through.SignIn("bench-cluster-" + std::to_string(player));
                            // Adds 1 for a status other than 200. Such answers are counted and the
                            // load goes on, whereas an exception ends this thread's work.
                            failures += signedIn.status != 200;
                            const std::string token = signedIn.body.value("token", "");
                            calls.push_back(Milliseconds(Steady::now() - began));
                            began = Steady::now();
                            through.Call("POST", "/v1/leaderboard/zidu_weekly",
                                         {{"score", player % 97}}, token);
                            calls.push_back(Milliseconds(Steady::now() - began));
                            began = Steady::now();
                            failures += through
                                            .Call("GET", "/v1/leaderboard/zidu_weekly?limit=10",
                                                  nullptr, token)
                                            .status != 200;
                            calls.push_back(Milliseconds(Steady::now() - began));
                        } catch (const std::exception& error) {
                            backendFailure = error.what();
                            return;
                        }
                });
                std::vector<double> pushesHere;
                std::vector<double> pushesElsewhere;
                std::string pushFailure;
                // From here on only this thread uses the clan's sockets, so they need no lock.
                std::jthread chat([&] {
                    const auto start = Steady::now();
                    try {
                        for (int message = 0; message < kMessagesPerSecond * kSeconds; ++message) {
                            std::this_thread::sleep_until(start +
                                                          1.0s * message / kMessagesPerSecond);
                            clan.Post(message, pushesHere, pushesElsewhere);
                        }
                    } catch (const std::exception& error) {
                        pushFailure = error.what();
                    }
                });
                stage = "driving";
                // Processor time so far, to be subtracted later, so that filling and warming up
                // don't count.
                std::vector<double> cpu;
                cpu.reserve(setting.processes);
                for (int each = 0; each < setting.processes; ++each) {
                    cpu.push_back(processes.CpuSeconds(each));
                }
                const auto began = Steady::now();
                const std::vector<double> delays =
                    Drive(clients, kWritesPerSecond, kWritesPerSecond * kSeconds);
                // Both joins must come before the failures and samples are read, as nothing else
                // orders those accesses.
                backend.join();
                chat.join();
                // A thread that stopped early has too few samples, so the setting fails rather
                // than report them. If both failed, the backend's error is the one shown.
                for (const auto& [failed, during] :
                     {std::pair{backendFailure, "calling the backend"},
                      {pushFailure, "chatting"}}) {
                    if (!failed.empty()) {
                        stage = during;
                        throw std::runtime_error(failed);
                    }
                }
                // Includes waiting for the two threads, so it runs to the end of the slowest load.
                // If the 16,000 writes and the rest take 10 s instead of 8, the rate shown is
                // 1,600 per second.
                const double seconds = Milliseconds(Steady::now() - began) / 1000;
                double busiest = 0;
                double total = 0;
                for (int each = 0; each < setting.processes; ++each) {
                    // Percent of one core: 4 s of processor time over 8 s is 50, and a process
                    // busy on several threads can exceed 100.
                    const double share = 100 * (processes.CpuSeconds(each) - cpu[each]) / seconds;
                    busiest = std::max(busiest, share);
                    total += share;
                }

                const std::string& name = setting.name;
                state.counters[name + "_writes_per_s"] = kWritesPerSecond * kSeconds / seconds;
                state.counters[name + "_room_p99_ms"] = Percentile(delays, 99);
                state.counters[name + "_calls_per_s"] = static_cast<double>(calls.size()) / seconds;
                state.counters[name + "_call_p99_ms"] = Percentile(calls, 99);
                state.counters[name + "_failed_calls"] = failures;
                state.counters[name + "_join_p50_ms"] = Percentile(joins, 50);
                state.counters[name + "_join_p99_ms"] = Percentile(joins, 99);
                state.counters[name + "_busiest_core_percent"] = busiest;
                state.counters[name + "_total_core_percent"] = total;
                state.counters[name + "_push_here_p50_ms"] = Percentile(pushesHere, 50);
                state.counters[name + "_push_here_p99_ms"] = Percentile(pushesHere, 99);
                // With one process nobody is elsewhere, and the counters are left out instead of
                // showing Percentile's 0 for no samples.
                if (!pushesElsewhere.empty()) {
                    state.counters[name + "_push_elsewhere_p50_ms"] =
                        Percentile(pushesElsewhere, 50);
                    state.counters[name + "_push_elsewhere_p99_ms"] =
                        Percentile(pushesElsewhere, 99);
                }
            } catch (const std::exception& error) {
                // Returning from inside the loop is allowed by the library once an error has been
                // set. The settings still to come are not run.
                state.SkipWithError((setting.name + ", " + stage + ": " + error.what()).c_str());
                return;
            }
    }
}
// One iteration already runs all three settings, and another would overwrite the counters, which
// are keyed by setting name.
BENCHMARK(ClusterScaling)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zidu
