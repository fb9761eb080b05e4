#include <benchmark/benchmark.h>

#include "app/game_controller.h"
#include "support/allocations.h"
#include "support/harness/client.h"

namespace zidu {
namespace {

// The whole systems tree with nothing to do, in the menu once it has settled.
void IdleSystems(benchmark::State& state) {
    Simulation simulation;
    simulation.AddClient().Launch();
    simulation.Wait(5s);
    Feature& systems = GameController::instance().systems();
    int allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        allocations += CountAllocations([&] {
            systems.Execute();
            systems.Cleanup();
        });
    }
    state.counters["allocations"] = allocations;
    const auto count = static_cast<double>(systems.SystemNames().size());
    state.counters["systems"] = count;
    state.counters["each"] = {
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(IdleSystems);

// A frame of the main menu with its layout and Qt's events, but not its rendering.
void IdleFrame(benchmark::State& state) {
    Simulation simulation;
    simulation.AddClient().Launch();
    for ([[maybe_unused]] auto _ : state) {
        simulation.Step();
    }
}
BENCHMARK(IdleFrame);

// From nothing to a rendered main menu.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Simulation simulation;
        Client& player = simulation.AddClient();
        player.Launch();
        player.window().Render();
    }
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
