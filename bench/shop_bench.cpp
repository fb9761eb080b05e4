#include <benchmark/benchmark.h>

#include <ctime>

#include "support/harness/client.h"

namespace zidu {
namespace {

// The processor time, in milliseconds, of an input and the frame that renders it.
double TimeFrame(Simulation& simulation, Client& player, const std::function<void()>& input) {
    const std::clock_t start = std::clock();
    input();
    simulation.Step();
    player.window().Render();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The longest frame of the shop's first opening, of each tab's, and of a drag down each tab. It
// runs once, since pictures stay cached.
void LongestShopFrame(benchmark::State& state) {
    Simulation simulation;
    Client& player = simulation.AddClient();
    player.Launch();
    player.window().Render();
    const auto longestOf = [&](const std::function<void(int)>& input) {
        double longest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            longest = std::max(longest, TimeFrame(simulation, player, [&] { input(frame); }));
        }
        return longest;
    };
    const auto tap = [&](const QString& name) {
        const QPointF point = player.CentreOf(player.Item(name));
        return longestOf([&](int frame) { frame == 0 ? player.TapAt(point) : void(); });
    };

    for ([[maybe_unused]] auto _ : state) {
        state.counters["open"] = tap("TabBar.shop");
        for (int tab = 0; tab < 8; ++tab) {
            state.counters[fmt::format("tab{}", tab)] = tap(QString("Shop.tabs.%1").arg(tab));
            player.Press({540, 1700});
            state.counters[fmt::format("drag{}", tab)] = longestOf([&](int frame) {
                player.Move({540, 1700.0 - 40 * frame});
            });
            player.Release({540, 100});
        }
    }
}
BENCHMARK(LongestShopFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
