#include <benchmark/benchmark.h>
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
constexpr int kSeconds = 8;
// Each a sign-in, a board write and a board read, through the process next in turn.
constexpr int kPlayersPerSecond = 50;

const PropertyTable kOffer{{"1", "No"}, {"RoomNumberOfPlayers", kRoomSize}, {"Game", "Zidu"}};

double Milliseconds(Steady::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
}

// The processes of one setting, sharing a database and a session key.
struct Processes {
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
        for (int each = 0; each < count; ++each) {
            servers.emplace_back(arguments);
        }
    }
    int Port(int index) const { return servers[index % servers.size()].url().port(); }
    double CpuSeconds(int index) const { return servers[index].CpuSeconds(); }

    QTemporaryDir folder;
    std::optional<PostgresDatabase> database;
    std::deque<ServerProcess> servers;
};

// Seeks a room as the game does, following a redirect; returns when it is in one.
void SeekRoom(std::deque<RawClient>& clients, int number) {
    RawClient* client = &clients.back();
    const wire::Welcome identity = client->Greet();
    client->Send(wire::JoinRandom{kOffer, kRoomSize});
    for (;;) {
        for (const wire::Report& report : wire::DecodeReports(client->Receive().value())) {
            if (std::holds_alternative<wire::Joined>(report)) {
                return;
            }
            if (std::holds_alternative<wire::Refused>(report)) {
                client->Send(wire::Create{
                    "room" + std::to_string(number),
                    {kRoomSize, 90'000, 90'000, kOffer, {"1", "RoomNumberOfPlayers", "Game"}}});
            } else if (const auto* redirect = std::get_if<wire::Redirect>(&report)) {
                const int port = QUrl(QString::fromStdString(redirect->url)).port();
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
// sign-in and board mix. Needs scripts/with-postgres and a few idle cores.
void ClusterScaling(benchmark::State& state) {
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
        for (const Setting& setting : settings)
            try {
                stage = "filling";
                const Processes processes(setting.postgres, setting.processes);
                std::deque<RawClient> clients;
                std::vector<double> joins;
                for (int number = 0; number < kConnections; ++number) {
                    clients.emplace_back(processes.Port(number));
                    const auto began = Steady::now();
                    SeekRoom(clients, number);
                    joins.push_back(Milliseconds(Steady::now() - began));
                }
                stage = "warming up";
                Drive(clients, kWritesPerSecond, kWritesPerSecond * 2);  // also the news of entries

                std::vector<double> calls;
                int failures = 0;
                std::jthread backend([&] {
                    const auto start = Steady::now();
                    for (int player = 0; player < kPlayersPerSecond * kSeconds; ++player) {
                        std::this_thread::sleep_until(start + 1.0s * player / kPlayersPerSecond);
                        const BackendCalls through(processes.Port(player));
                        auto began = Steady::now();
                        const HttpAnswer signedIn =
                            through.SignIn("bench-cluster-" + std::to_string(player));
                        failures += signedIn.status != 200;
                        const std::string token = signedIn.body.value("token", "");
                        calls.push_back(Milliseconds(Steady::now() - began));
                        began = Steady::now();
                        through.Call("POST", "/v1/leaderboard/zidu_weekly",
                                     {{"score", player % 97}}, token);
                        calls.push_back(Milliseconds(Steady::now() - began));
                        began = Steady::now();
                        failures +=
                            through
                                .Call("GET", "/v1/leaderboard/zidu_weekly?limit=10", nullptr, token)
                                .status != 200;
                        calls.push_back(Milliseconds(Steady::now() - began));
                    }
                });
                stage = "driving";
                std::vector<double> cpu;
                for (int each = 0; each < setting.processes; ++each) {
                    cpu.push_back(processes.CpuSeconds(each));
                }
                const auto began = Steady::now();
                const std::vector<double> delays =
                    Drive(clients, kWritesPerSecond, kWritesPerSecond * kSeconds);
                backend.join();
                const double seconds = Milliseconds(Steady::now() - began) / 1000;
                double busiest = 0;
                double total = 0;
                for (int each = 0; each < setting.processes; ++each) {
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
            } catch (const std::exception& error) {
                state.SkipWithError((setting.name + ", " + stage + ": " + error.what()).c_str());
                return;
            }
    }
}
BENCHMARK(ClusterScaling)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zidu
