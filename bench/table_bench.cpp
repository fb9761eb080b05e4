#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include "shell/components/deal.h"
#include "support/harness/table_hands.h"
#include "timings.h"

namespace zidu {
namespace {

constexpr int kDealFrames = 110;  // from the trump to the sorted hands

// Under callgrind, whose count is the same each time, one is enough.
int DealsToTime() { return RUNNING_ON_VALGRIND != 0 ? 1 : 5; }

void SitDown(Client& player) {
    player.Launch();
    player.Tap("MainMenu.playOffline");
    player.Tap("OfflineMaps.play");
}

// The busiest frames of a match, drawn without a graphics card at 540 × 960: from the trump to the
// sorted hands. Each iteration is the first deal of a fresh game. The frames' processor time, over
// all threads, is reported beside their duration, as cpu_p50_ms and so on. Under callgrind with
// --instr-atstart=no only these frames are counted, in one iteration.
void RenderedDealFrame(benchmark::State& state) {
    Timings frames;
    Timings processor;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Simulation simulation(++seed);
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
            break;
        }
        state.ResumeTiming();
        CALLGRIND_START_INSTRUMENTATION;
        for (int frame = 0; frame < kDealFrames; ++frame) {
            const auto began = ProcessTime();
            frames.Time([&] {
                simulation.Step();
                player.window().Render();
            });
            processor.Add((ProcessTime() - began).count());
        }
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    frames.Report(state);
    processor.Report(state, "cpu_");
}
BENCHMARK(RenderedDealFrame)->Iterations(DealsToTime())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
