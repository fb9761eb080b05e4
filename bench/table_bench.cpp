#include <benchmark/benchmark.h>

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
    for ([[maybe_unused]] auto _ : state) {
        simulation.Step();
        player.window().Render();
    }
}
BENCHMARK(RenderedDealFrame)->Iterations(110)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
