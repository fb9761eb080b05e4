#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "shell/components/deal.h"
#include "support/harness/table_hands.h"

namespace zidu {
namespace {

void SitDown(Client& player) {
    player.Launch();
    player.Tap("MainMenu.playOffline");
    player.Tap("OfflineMaps.play");
}

// The busiest frames of a match, drawn without a graphics card: from the trump to the sorted hands.
void RenderedDealFrame(benchmark::State& state) {
    Simulation simulation;
    Client& player = simulation.AddClient();
    SitDown(player);
    const bool named = simulation.RunUntil([&] {
        player.window().Render();
        if (CanPickTrump(player)) {
            PickTrump(player, ZiduType::heart);
        }
        return player.contexts().game.Has<Zidu>();
    });
    if (!named) {
        state.SkipWithError("No trump was named");
    }
    std::clock_t worst = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::clock_t begin = std::clock();
        simulation.Step();
        player.window().Render();
        worst = std::max(worst, std::clock() - begin);
    }
    state.counters["worst_ms"] = 1000.0 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}
BENCHMARK(RenderedDealFrame)->Iterations(110)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
