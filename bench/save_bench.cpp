#include <benchmark/benchmark.h>

#include "economy/catalog/game_catalog.h"
#include "economy/foundation/zidu_economy_init.h"
#include "shell/services/economy_services.h"
#include "support/harness/client.h"

namespace zidu {
namespace {

// From the library to the renamed file, for a player who owns everything. The simulation does not
// wait for the disk.
void EconomySave(benchmark::State& state) {
    Simulation simulation;
    simulation.AddClient().Launch();
    economy::Economy& library = EconomyLibrary();
    for (const auto* definition : library.catalog.GetItems<economy::InventoryItemDefinition>()) {
        library.inventory.CreateItem(*definition);
    }
    for ([[maybe_unused]] auto _ : state) {
        EconomyServices::Saves().SaveEconomy();
    }
    state.counters["items"] = static_cast<double>(library.inventory.items().size());
}
BENCHMARK(EconomySave)->Unit(benchmark::kMillisecond);

void CatalogLoad(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(LoadGameCatalog(Assets()));
    }
}
BENCHMARK(CatalogLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
