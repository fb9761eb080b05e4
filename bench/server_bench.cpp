#include <benchmark/benchmark.h>
#include <sys/epoll.h>
#include <sys/resource.h>

#include <deque>

#include "server/rooms/room_service.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kRoomSize = 4;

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

// Writes at an even rate, from each client in turn, and returns how many milliseconds each copy
// took to reach its member.
std::vector<double> Drive(std::deque<RawClient>& clients, int perSecond, int writes) {
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    for (RawClient& client : clients) {
        epoll_event readable{EPOLLIN, {.ptr = &client}};
        epoll_ctl(poller, EPOLL_CTL_ADD, client.descriptor(), &readable);
    }
    const auto start = Steady::now();
    const auto dueTime = [&](int write) { return start + 1.0s * write / perSecond; };
    constexpr std::string_view kStamp = R"(["26",")";

    std::vector<double> delays;
    for (int sent = 0; std::ssize(delays) < writes * kRoomSize;) {
        if (Steady::now() > dueTime(writes) + 10s) {
            throw std::runtime_error("Some writes never arrived");
        }
        for (; sent < writes && dueTime(sent) <= Steady::now(); ++sent) {
            // The stride keeps the writes of one room apart.
            clients[sent * 7919ULL % clients.size()].Send(
                wire::SetRoom{{{"25", "3"}, {"27", "2"}, {"26", std::to_string(sent)}}});
        }
        std::array<epoll_event, 64> ready{};
        for (const auto& event : std::span(ready).first(
                 std::max(0, epoll_wait(poller, ready.data(), ready.size(), 0)))) {
            auto& client = *static_cast<RawClient*>(event.data.ptr);
            do {
                const std::string message = client.Receive().value();
                if (const size_t at = message.find(kStamp); at != std::string::npos) {
                    const int write = std::stoi(message.substr(at + kStamp.size()));
                    delays.push_back((Steady::now() - dueTime(write)) / 1ms);
                }
            } while (client.HasUnread());
        }
    }
    close(poller);
    return delays;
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

    // Nobody sends heartbeats while the rooms fill.
    const ServerProcess server({"--max-connections-per-address", QString::number(connections),
                                "--max-silence-ms", "600000"});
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

}  // namespace
}  // namespace zidu
