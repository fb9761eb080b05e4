#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <array>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "backend_server.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"
#include "timings.h"

namespace zidu {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kPlayers = 2'000;
constexpr int kCallers = 32;        // writers at once
constexpr int kArrivalSeconds = 1;  // the burst of sign-ins arrives within it
// Callers enough that every player starts on time, whoever is still waiting for an answer.
constexpr int kArrivingAtOnce = 128;
constexpr int kWritesPerSecond = 500;
constexpr int kWriteSeconds = 6;
constexpr size_t kSaveBytes = 40 * 1024;

// Runs `work(index, calls, timings)` for indices 0..count-1 on `threads` threads, each with a
// connection of its own that it keeps, as the game's client does, unless `connected` is false, and
// gathers their timings.
template <class Work>
Timings Spread(int port, int count, int threads, Work work, bool connected = true) {
    Timings all;
    std::mutex mutex;
    std::atomic<int> next = 0;
    std::vector<std::thread> running;
    running.reserve(threads);
    for (int thread = 0; thread < threads; ++thread) {
        running.emplace_back([&] {
            Timings own;
            const BackendCalls calls(port, /*keepAlive=*/connected);
            for (int index; (index = next++) < count;) {
                work(index, calls, own);
            }
            std::lock_guard lock(mutex);
            all.Merge(own);
        });
    }
    for (auto& thread : running) {
        thread.join();
    }
    return all;
}

void Expect(const HttpAnswer& answer) {
    if (answer.status != 200) {
        throw std::runtime_error("A call failed: " + answer.body.dump());
    }
}

// The headers of the game's own calls, as its network stack sends them, beside those each call
// adds.
constexpr std::string_view kGameHeaders =
    "Content-Type: application/json\r\nConnection: Keep-Alive\r\n"
    "Accept-Encoding: gzip, deflate\r\nAccept-Language: en-US,*\r\nUser-Agent: Mozilla/5.0\r\n";

// A call as the game makes it, over the player's own kept connection: the answer's body.
std::string GameCall(const BackendCalls& calls, int port, const std::string& path,
                     const std::string& credential, const nlohmann::json& body) {
    const std::string text = body.dump();
    const std::string response =
        calls.Exchange("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                       "\r\n" + credential + std::string(kGameHeaders) +
                       "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text);
    const size_t bodyAt = response.find("\r\n\r\n");
    if (!response.starts_with("HTTP/1.1 200") || bodyAt == std::string::npos) {
        throw std::runtime_error("A call failed: " + response);
    }
    return response.substr(bodyAt + 4);
}

// Every player's connections open in this one process, whose table of descriptors the kernel
// would grow at each doubling within the burst, stalling all of its threads meanwhile, where the
// players' own devices share no table. So it is grown before, to hold `count`.
void ReserveFiles(int count) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const auto highest = static_cast<int>(std::min<rlim_t>(count, files.rlim_cur) - 1);
    const int opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    if (const int far = fcntl(opened, F_DUPFD_CLOEXEC, highest); far >= 0) {
        close(far);
    }
    close(opened);
}

constexpr std::array<const char*, 5> kSteps = {"authenticate", "get_title_data", "get_user_Data",
                                               "get_user_statistics", "socket"};

// One player's sign-in: authenticate, the three server functions in the game's order and with its
// payloads, over a connection kept alive across them as the game keeps it, and the socket, on
// another connection that stays open in `socket`. `step(index)` is called as each ends. Gives each
// call's path and its answer's body.
template <class Step>
std::vector<std::pair<std::string, std::string>> SignIn(int port, const std::string& device,
                                                        std::optional<RawClient>& socket,
                                                        const Step& step) {
    std::vector<std::pair<std::string, std::string>> answers;
    const auto call = [&](const BackendCalls& calls, const std::string& path,
                          const std::string& credential, const nlohmann::json& body) {
        answers.emplace_back(path, GameCall(calls, port, path, credential, body));
        return nlohmann::json::parse(answers.back().second);
    };
    std::optional<BackendCalls> calls;
    calls.emplace(port, /*keepAlive=*/true);
    const nlohmann::json signedIn =
        call(*calls, "/v1/account/authenticate/device", "X-Zidu-Server-Key: defaultkey\r\n",
             {{"id", device}, {"create", true}});
    step(0);
    const std::string bearer =
        "Authorization: Bearer " + signedIn["token"].get<std::string>() + "\r\n";
    const nlohmann::json game = {{"gameId", "zidu"}};
    const nlohmann::json mine = {{"gameId", "zidu"}, {"userId", signedIn["user_id"]}};
    for (size_t index = 1; index <= 3; ++index) {
        call(*calls, std::string("/v1/rpc/") + kSteps[index], bearer,
             {{"payload", (index == 1 ? game : mine).dump()}});
        step(index);
    }
    calls.reset();
    socket.emplace(port).Upgrade("/v1/socket", bearer);
    step(4);
    return answers;
}

// The sign-in of 2,000 players arriving evenly within one second, on `server`, whose sockets stay
// open in `sockets`.
struct Burst {
    std::vector<std::array<double, kSteps.size()>> took;  // milliseconds, by step and player
    double seconds = 0;
    double cpuSeconds = 0;  // the server's processor time over the burst
};

Burst SignInAll(ServerProcess& server, std::deque<std::optional<RawClient>>& sockets) {
    const int port = server.url().port();
    Burst burst{.took = decltype(Burst::took)(kPlayers)};
    sockets.resize(kPlayers);
    const double cpuBefore = server.CpuSeconds();
    const auto start = Steady::now() + std::chrono::milliseconds(20);
    const auto signIn = [&](int player, const BackendCalls&, Timings&) {
        const auto arrival =
            start + std::chrono::microseconds(kArrivalSeconds * 1'000'000LL * player / kPlayers);
        std::this_thread::sleep_until(arrival);
        auto since = arrival;
        SignIn(port, "bench-device-" + std::to_string(player), sockets[player], [&](size_t index) {
            const auto now = Steady::now();
            burst.took[player][index] =
                std::chrono::duration<double, std::milli>(now - since).count();
            since = now;
        });
    };
    // Each player makes connections of its own: one that each thread kept would be the server's
    // work too, and no player's.
    Spread(port, kPlayers, kArrivingAtOnce, signIn, /*connected=*/false);
    burst.seconds = std::chrono::duration<double>(Steady::now() - start).count();
    burst.cpuSeconds = server.CpuSeconds() - cpuBefore;
    return burst;
}

// Each call is one sample, timed from the player's arrival for the first, connecting included,
// and each step also has figures of its own, each name after `prefix`.
void Report(benchmark::State& state, const Burst& burst, const std::string& prefix) {
    Timings timings;
    for (size_t index = 0; index < kSteps.size(); ++index) {
        Timings ofStep;
        for (const auto& player : burst.took) {
            ofStep.Add(player[index]);
        }
        ofStep.Report(state, prefix + kSteps[index] + "_");
        timings.Merge(ofStep);
    }
    timings.Report(state, prefix);
    state.counters[prefix + "cores"] = burst.cpuSeconds / burst.seconds;
    state.counters[prefix + "players_per_s"] = kPlayers / burst.seconds;
    state.counters[prefix + "cpu_us_per_player"] = burst.cpuSeconds * 1e6 / kPlayers;
}

// The whole sign-in of 2,000 players, on the server and then, in the same run, on its floor: a
// bare server on the same libraries that answers each call with the body that the server gave a
// player, without a database, and opens each socket. Cores are each one's processor time over the
// burst's wall time.
void SignInBurst(benchmark::State& state) {
    BenchBackend backend(state.range(0) == 1);
    // Two sockets and two connections for calls each, and the descriptors that the process holds
    // now.
    ReserveFiles(4 * kPlayers + 1024);
    std::deque<std::optional<RawClient>> sockets;
    const double residentBefore = backend.server->ResidentBytes();
    Burst burst;
    for ([[maybe_unused]] auto _ : state) {
        burst = SignInAll(*backend.server, sockets);
    }
    Report(state, burst, "");
    state.counters["kB_per_socket"] =
        (backend.server->ResidentBytes() - residentBefore) / kPlayers / 1024;

    QTemporaryDir folder;
    const QString answersFile = folder.filePath("answers");
    {
        std::ofstream answers(answersFile.toStdString());
        std::optional<RawClient> socket;
        for (const auto& [path, body] :
             SignIn(backend.server->url().port(), "bench-device-floor", socket, [](size_t) {})) {
            answers << path << '\t' << body << '\n';
        }
    }
    ServerProcess floor({"--answers", answersFile}, "zidu-bench-backend-floor");
    std::deque<std::optional<RawClient>> floorSockets;
    Report(state, SignInAll(floor, floorSockets), "floor_");
}

// Saves of 40 KB at an even rate, from many players.
void SaveWrites(benchmark::State& state) {
    BenchBackend backend(state.range(0) == 1);
    const int port = backend.server->url().port();
    const BackendCalls calls(port);
    constexpr int kWriters = 200;
    std::vector<std::string> tokens;
    tokens.reserve(kWriters);
    for (int player = 0; player < kWriters; ++player) {
        tokens.push_back(calls.SignIn("bench-writer-" + std::to_string(player)).body["token"]);
    }
    const std::string save = nlohmann::json{{"data", std::string(kSaveBytes, 'A')}}.dump();
    const int writes = kWritesPerSecond * kWriteSeconds;
    const double cpuBefore = backend.server->CpuSeconds();
    const auto start = Steady::now();
    Timings timings;
    for ([[maybe_unused]] auto _ : state) {
        timings =
            Spread(port, writes, kCallers, [&](int write, const BackendCalls& calls, Timings& own) {
                std::this_thread::sleep_until(
                    start + std::chrono::microseconds(1'000'000LL * write / kWritesPerSecond));
                const nlohmann::json object = {
                    {"collection", "save"}, {"key", "file"}, {"value", save}};
                own.Time([&] {
                    Expect(calls.Call("PUT", "/v1/storage", {{"objects", {object}}},
                                      tokens[write % kWriters]));
                });
            });
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    timings.Report(state);
    state.counters["cores"] = (backend.server->CpuSeconds() - cpuBefore) / seconds;
    state.counters["writes_per_s"] = writes / seconds;
}

BENCHMARK(SignInBurst)->Apply(OnBothEngines);
BENCHMARK(SaveWrites)->Apply(OnBothEngines);

}  // namespace
}  // namespace zidu
