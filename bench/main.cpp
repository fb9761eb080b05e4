#include <benchmark/benchmark.h>

#include <string_view>

#include "app/host/heap.h"
#include "support/harness/error_log.h"
#include "support/harness/headless.h"
#include "taps.h"

// `zidu_bench --taps NAME...` prints where the named buttons are instead; see PrintTaps.
int main(int argc, char** argv) {
    // The game's own heap: one arena for all threads and big blocks mapped apart. Without it the
    // painters and the network's threads each grow an arena of their own, as the game's do not.
    zidu::SetUpHeap();
    const std::span arguments(argv, argc);
    const bool taps = argc > 1 && std::string_view(arguments[1]) == "--taps";
    if (!taps) {
        benchmark::Initialize(&argc, argv);
    }
    const auto qt = zidu::StartHeadlessQt(argc, argv);
    if (taps) {
        return zidu::PrintTaps(arguments.subspan(2));
    }
    const zidu::ErrorLog log;
    benchmark::RunSpecifiedBenchmarks();
    return log.errors.empty() ? 0 : 1;
}
