#include <benchmark/benchmark.h>

#include <deque>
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
constexpr int kCallers = 32;  // players signing in at once
constexpr int kWritesPerSecond = 500;
constexpr int kWriteSeconds = 6;
constexpr size_t kSaveBytes = 40 * 1024;

// Runs `work(index, calls, timings)` for indices 0..count-1 on `threads` threads, each with a
// connection of its own that it keeps, as the game's client does, and gathers their timings.
template <class Work>
Timings Spread(int port, int count, int threads, Work work) {
    Timings all;
    std::mutex mutex;
    std::atomic<int> next = 0;
    std::vector<std::thread> running;
    running.reserve(threads);
    for (int thread = 0; thread < threads; ++thread) {
        running.emplace_back([&] {
            Timings own;
            const BackendCalls calls(port, /*keepAlive=*/true);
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

// The whole sign-in of a player: authenticate, the three server functions, the socket. Each call is
// one sample; the sockets stay open for the memory figure.
void SignInBurst(benchmark::State& state) {
    BenchBackend backend(state.range(0) == 1);
    const int port = backend.server->url().port();
    std::vector<std::string> tokens(kPlayers);
    std::deque<std::optional<RawClient>> sockets(kPlayers);
    const double residentBefore = backend.server->ResidentBytes();
    const double cpuBefore = backend.server->CpuSeconds();
    const auto start = Steady::now();
    Timings timings;
    for ([[maybe_unused]] auto _ : state) {
        timings = Spread(
            port, kPlayers, kCallers, [&](int player, const BackendCalls& calls, Timings& own) {
                const std::string device = "bench-device-" + std::to_string(player);
                HttpAnswer signedIn;
                own.Time([&] { signedIn = calls.SignIn(device); });
                Expect(signedIn);
                const std::string token = signedIn.body["token"];
                const std::string userId = signedIn.body["user_id"];
                for (const char* function :
                     {"get_user_Data", "get_user_statistics", "get_title_data"}) {
                    own.Time([&] { Expect(calls.Rpc(function, {{"userId", userId}}, token)); });
                }
                own.Time([&] {
                    sockets[player].emplace(backend.server->url().port());
                    sockets[player]->Upgrade("/v1/socket",
                                             "Authorization: Bearer " + token + "\r\n");
                });
                tokens[player] = token;
            });
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    timings.Report(state);
    state.counters["cores"] = (backend.server->CpuSeconds() - cpuBefore) / seconds;
    state.counters["kB_per_socket"] =
        (backend.server->ResidentBytes() - residentBefore) / kPlayers / 1024;
    state.counters["players_per_s"] = kPlayers / seconds;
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
