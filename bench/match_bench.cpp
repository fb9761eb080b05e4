#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <thread>

#include "backend/game_backend.h"
#include "backend_server.h"
#include "shell/components/leaderboards.h"
#include "support/harness/client.h"
#include "support/harness/patience.h"
#include "support/harness/scripted_person.h"
#include "timings.h"

namespace zidu {
namespace {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    throw std::runtime_error("No VmRSS in /proc/self/status");
}

constexpr int kDrawEvery = 300;

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

// Plays one offline match from the menu back to the menu, drawing every `drawEvery`th frame, and
// passes the time of each frame's logic to `timings`. `online`, the answers of a real server are
// taken in between frames.
void PlayMatch(Simulation& simulation, Client& player, int mapId, int drawEvery,
               Timings* timings = nullptr, bool online = false) {
    ScriptedPerson person(simulation, player);
    person.Choose(mapId);
    for (int frame = 1; !person.IsDone(); ++frame) {
        if (timings != nullptr) {
            timings->Time([&] { simulation.Step(); });
        } else {
            simulation.Step();
        }
        if (online) {
            QCoreApplication::processEvents();
        }
        if (drawEvery > 0 && frame % drawEvery == 0) {
            player.window().Render();
        }
        person.Act();
        if (simulation.Elapsed() > 24h) {
            throw std::runtime_error("The match never ended");
        }
    }
}

// The logic of every frame of a whole offline match on the longest map, from the menu to the result
// and back: the systems, the tasks and the layout, without drawing.
void MatchFrame(benchmark::State& state) {
    Simulation simulation;
    Client& player = simulation.AddClient();
    player.Launch();
    const int mapId = MapIds(player, false).back();
    Timings frames;
    for ([[maybe_unused]] auto _ : state) {
        PlayMatch(simulation, player, mapId, 0, &frames);
    }
    frames.Report(state);
}
BENCHMARK(MatchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// What one process keeps after many matches on the offline maps in turn. A first match on each,
// drawn often, fills the caches of pictures and glyphs; after that a frame in five seconds is
// drawn, which keeps the scene's textures in use at a fraction of the time. The heap is trimmed
// before each reading, so that what the allocator merely holds on to does not count.
void MatchMemoryGrowth(benchmark::State& state) {
    const auto matches = static_cast<int>(state.range(0));
    Simulation simulation;
    Client& player = simulation.AddClient();
    player.Launch();
    const std::vector<int> maps = MapIds(player, false);
    for (const int mapId : maps) {
        PlayMatch(simulation, player, mapId, 4);
    }
    for ([[maybe_unused]] auto _ : state) {
        malloc_trim(0);
        const double resident = ResidentMegabytes();
        const double heap = HeapMegabytes();
        for (int match = 0; match < matches; ++match) {
            PlayMatch(simulation, player, maps[match % maps.size()], kDrawEvery);
        }
        malloc_trim(0);
        state.counters["start_MB"] = resident;
        state.counters["growth_MB"] = ResidentMegabytes() - resident;
        state.counters["heap_growth_MB"] = HeapMegabytes() - heap;
    }
}
BENCHMARK(MatchMemoryGrowth)->ArgName("matches")->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

// Frames, with the server's answers taken in between, until `done`; the server answers in real
// time. Throws when it never comes.
void RunOnline(Simulation& simulation, const std::function<bool()>& done, const char* what) {
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !done();) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("The game never got there: {}", what));
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        simulation.Step();
    }
}

// A second of frames with the server's answers taken in, drawn at its end as a player sees it.
void LookAt(Simulation& simulation, Client& player) {
    for (int frame = 0; frame * Simulation::kFrame < 1s; ++frame) {
        QCoreApplication::processEvents();
        simulation.Step();
    }
    player.window().Render();
}

// The board and clan pages, each until the server's answer is on it, then back to the menu.
void VisitBoardsAndClan(Simulation& simulation, Client& player) {
    player.Tap("TabBar.leaderboard");
    RunOnline(
        simulation,
        [&] {
            const CoreEntity board =
                player.contexts().core.EntityWith<&Leaderboard::value>(std::string("weekly"));
            return board && board.Has<LeaderboardMembersAvatarURL>();
        },
        "the weekly board listed");
    LookAt(simulation, player);
    player.Tap("TabBar.clan");
    RunOnline(
        simulation, [&] { return player.Shows("Clan.search"); }, "the clan page");
    LookAt(simulation, player);
    player.Tap("TabBar.home");
}

// As MatchMemoryGrowth, but signed in to the real server on its embedded database: every match
// ends by sending its trophies to the boards, and the board and clan pages are opened after each.
void SessionMemoryGrowth(benchmark::State& state) {
    const auto matches = static_cast<int>(state.range(0));
    const BenchBackend backend(false);
    Simulation simulation;
    // The server's clock and the device's agree, as the boards' periods are the server's.
    simulation.wallClock->now =
        std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
    Client& player = simulation.AddClient();
    player.options.backend.autoAuthenticated = true;
    player.options.backend.backendConfig.productionBackendSetting = {
        .scheme = "http",
        .serverAddress = "127.0.0.1",
        .port = backend.server->url().port(),
        .serverKey = "defaultkey"};
    player.Launch();
    RunOnline(
        simulation,
        [&] {
            const auto& socket = GameBackend::instance(player.engine()).socket;
            return socket && socket->IsOpen();
        },
        "signed in");
    const std::vector<int> maps = MapIds(player, false);
    for (const int mapId : maps) {
        PlayMatch(simulation, player, mapId, 4, nullptr, true);
        VisitBoardsAndClan(simulation, player);
    }
    for ([[maybe_unused]] auto _ : state) {
        malloc_trim(0);
        const double resident = ResidentMegabytes();
        const double heap = HeapMegabytes();
        for (int match = 0; match < matches; ++match) {
            PlayMatch(simulation, player, maps[match % maps.size()], kDrawEvery, nullptr, true);
            VisitBoardsAndClan(simulation, player);
        }
        malloc_trim(0);
        state.counters["start_MB"] = resident;
        state.counters["growth_MB"] = ResidentMegabytes() - resident;
        state.counters["heap_growth_MB"] = HeapMegabytes() - heap;
    }
}
BENCHMARK(SessionMemoryGrowth)
    ->ArgName("matches")
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zidu
