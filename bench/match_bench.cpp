#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "support/harness/client.h"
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
// passes the time of each frame's logic to `timings`.
void PlayMatch(Simulation& simulation, Client& player, int mapId, int drawEvery,
               Timings* timings = nullptr) {
    ScriptedPerson person(simulation, player);
    person.Choose(mapId);
    for (int frame = 1; !person.IsDone(); ++frame) {
        if (timings != nullptr) {
            timings->Time([&] { simulation.Step(); });
        } else {
            simulation.Step();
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

}  // namespace
}  // namespace zidu
