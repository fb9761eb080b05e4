#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <deque>

#include "room_load.h"
#include "server/rooms/room_service.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

const PropertyTable kOffer{{"1", "No"}, {"RoomNumberOfPlayers", kRoomSize}, {"Game", "Zidu"}};

// A room whose table is about as full as in the middle of a match.
wire::Create StartedRoom(int number) {
    PropertyTable table = kOffer;
    table.Set("1", "true");
    for (int key = 2; key < 50; ++key) {
        table.Set(std::to_string(key), std::string(key % 4 == 0 ? 80 : 2, '7'));
    }
    return {std::to_string(number),
            {kRoomSize, 90'000, 90'000, table, {"1", "RoomNumberOfPlayers", "Game"}}};
}

// All the clients of a load come from one address, and nobody sends heartbeats while the rooms
// fill.
QStringList LoadOptions(int connections) {
    const QString all = QString::number(connections);
    return {"--max-connections-per-address",
            all,
            "--max-rooms-per-address",
            all,
            "--max-silence-ms",
            "600000"};
}

std::deque<RawClient> FillRooms(const ServerProcess& server, int connections) {
    std::deque<RawClient> clients;
    for (int index = 0; index < connections; ++index) {
        RawClient& client = clients.emplace_back(server.url().port());
        const wire::Create room = StartedRoom(index / kRoomSize);
        client.Greet();
        client.Send(index % kRoomSize == 0 ? wire::Request(room) : wire::Join{room.name});
        client.Await<wire::Joined>();
    }
    return clients;
}

// The real server over loopback. It needs two idle cores, and a hard limit on open files above the
// number of connections.
void ServerLoad(benchmark::State& state) {
    const auto connections = static_cast<int>(state.range(0));
    const auto perSecond = static_cast<int>(state.range(1));
    constexpr int kSeconds = 20;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const ServerProcess server(LoadOptions(connections));
    const double emptyBytes = server.ResidentBytes();
    std::deque<RawClient> clients = FillRooms(server, connections);
    Drive(clients, perSecond, perSecond * 2);  // also reads the news of who entered

    for ([[maybe_unused]] auto _ : state) {
        const double cpuBefore = server.CpuSeconds();
        std::vector<double> delays = Drive(clients, perSecond, perSecond * kSeconds);
        state.counters["core_percent"] = 100 * (server.CpuSeconds() - cpuBefore) / kSeconds;
        state.counters["KB_per_connection"] =
            (server.ResidentBytes() - emptyBytes) / connections / 1024;
        std::ranges::sort(delays);
        state.counters["p50_ms"] = delays[delays.size() / 2];
        state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    }
}
BENCHMARK(ServerLoad)
    ->ArgNames({"connections", "writes_per_second"})
    ->Args({10'000, 5'000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The server against the floor of a bare relay: each is started, filled and measured in turn,
// twice, so that a change in the machine's load falls on both. The capacity, which takes the
// longest, is searched only where the third argument asks.
void ServerAgainstRelay(benchmark::State& state) {
    const auto connections = static_cast<int>(state.range(0));
    const auto perSecond = static_cast<int>(state.range(1));
    const bool searchesCapacity = state.range(2) != 0;
    constexpr int kRounds = 2;
    constexpr int kSeconds = 8;
    constexpr int kStepSeconds = 2;
    constexpr double kGoodP99Ms = 5;
    // A write of 300 bytes, as the driver sends it.
    const std::string padding(300 - 76, 'x');
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    struct Program {
        const char* name;
        QString executable;
        int copies;  // the server echoes a write to its writer too; the relay does not
        QStringList options;
        // Each closed connection holds its local port for a minute, and a round of the three
        // would use up those of one address.
        const char* from;
    };
    // The relay that echoes shows what the echo alone costs.
    const Program programs[] = {
        {"relay", "zidu-bench-relay", kRoomSize - 1, {}, "127.0.0.1"},
        {"echo_relay", "zidu-bench-relay", kRoomSize, {"--echo"}, "127.0.0.2"},
        {"server", "zidu-server", kRoomSize, {}, "127.0.0.1"}};
    const auto p99 = [](std::vector<double> delays) {
        std::ranges::sort(delays);
        return delays[delays.size() * 99 / 100];
    };

    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (const Program& program : programs) {
                const ServerProcess server(LoadOptions(connections) + program.options,
                                           program.executable);
                const double emptyBytes = server.ResidentBytes();
                std::deque<RawClient> clients;
                if (program.executable == "zidu-server") {
                    clients = FillRooms(server, connections);
                } else {
                    for (int index = 0; index < connections; ++index) {
                        clients.emplace_back(server.url().port(), program.from)
                            .Upgrade("/" + std::to_string(index / kRoomSize));
                    }
                }
                Drive(clients, perSecond, perSecond * 2, program.copies, padding);

                const double cpuBefore = server.CpuSeconds();
                const std::vector<double> delays =
                    Drive(clients, perSecond, perSecond * kSeconds, program.copies, padding);
                const std::string name = program.name;
                state.counters[name + "_us_per_write"] +=
                    1e6 * (server.CpuSeconds() - cpuBefore) / (perSecond * kSeconds) / kRounds;
                state.counters[name + "_KB_per_connection"] +=
                    (server.ResidentBytes() - emptyBytes) / connections / 1024 / kRounds;
                state.counters[name + "_p99_ms"] += p99(delays) / kRounds;
                if (name == "echo_relay" || !searchesCapacity) {
                    continue;  // the echoing relay tells only its cost a write
                }

                // From a quarter of the rate, faster by a quarter until p99 passes its goal, then
                // once halfway back.
                double passed = 0;
                double rate = perSecond / 4.0;
                const auto holds = [&](double writesPerSecond) {
                    const auto perStep = static_cast<int>(writesPerSecond);
                    return p99(Drive(clients, perStep, perStep * kStepSeconds, program.copies,
                                     padding)) < kGoodP99Ms;
                };
                for (; rate < 100'000 && holds(rate); rate *= 1.25) {
                    passed = rate;
                }
                if (passed > 0 && holds((passed + rate) / 2)) {
                    passed = (passed + rate) / 2;
                }
                state.counters[name + "_capacity"] += passed / kRounds;
            }
        }
    }
}
BENCHMARK(ServerAgainstRelay)
    ->ArgNames({"connections", "writes_per_second", "capacity"})
    ->Args({1'000, 5'000, 0})
    ->Args({5'000, 5'000, 0})
    ->Args({10'000, 5'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

struct DeafLink final : server::Link {
    void Send(std::string /*message*/) override {}
    void Close(std::string_view reason) override { throw std::runtime_error(std::string(reason)); }
};

// A random join, and the leave after it, behind a growing pile of started rooms with free seats.
void Matchmaking(benchmark::State& state) {
    server::RoomService service({}, server::SecureBits);
    server::Time now{};
    std::deque<DeafLink> links;
    const auto connect = [&](const wire::Request& request) {
        service.Open(links.emplace_back(), now);
        service.Receive(links.back(),
                        fmt::format("[{},{}]", wire::Encode(wire::Hello{}), wire::Encode(request)),
                        now);
    };
    for (int room = 0; room < state.range(0); ++room) {
        connect(StartedRoom(room));
    }
    connect(
        wire::Create{"waiting", {kRoomSize, 0, 0, kOffer, StartedRoom(0).options.matchmakingKeys}});
    connect(wire::Ping{});

    const std::string joinAndLeave = fmt::format(
        "[{},{}]", wire::Encode(wire::JoinRandom{kOffer, kRoomSize}), wire::Encode(wire::Leave{}));
    for ([[maybe_unused]] auto _ : state) {
        service.Receive(links.back(), joinAndLeave, now += 1s);
    }
}
BENCHMARK(Matchmaking)->ArgName("started_rooms")->Arg(10)->Arg(1'000)->Arg(15'000);

// The room logic's share of a write of 300 bytes to a room of four in the middle of a match, from
// the message's text to the texts for the four members.
void RoomWrite(benchmark::State& state) {
    server::RoomService service({}, server::SecureBits);
    std::array<DeafLink, kRoomSize> links;
    const wire::Create room = StartedRoom(0);
    for (DeafLink& link : links) {
        service.Open(link, {});
        service.Receive(link,
                        fmt::format("[{},{}]", wire::Encode(wire::Hello{}),
                                    wire::Encode(&link == links.data() ? wire::Request(room)
                                                                       : wire::Join{room.name})),
                        {});
    }
    const std::string write = fmt::format(
        "[{}]", wire::Encode(wire::SetRoom{
                    {{"25", "3"}, {"27", "2"}, {"26", "1234"}, {"28", std::string(224, 'x')}}}));
    server::Time now{};
    for ([[maybe_unused]] auto _ : state) {
        service.Receive(links[0], write, now += 20ms);  // within the rate limits
    }
}
BENCHMARK(RoomWrite);

}  // namespace
}  // namespace zidu
