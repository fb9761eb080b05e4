/*
 * Plays matches in sittings until the requested number is reached, then prints one JSON line with
 * the totals. A failed match prints its problem and a replay and ends its sitting, so that the
 * next match starts in a fresh one with the next seed. The process returns 0 when no match failed,
 * 1 when some did, and 2 when an exception ended the run.
 */
#include "sim/sitting.h"
#include "support/harness/headless.h"

namespace zidu::sim {
namespace {

// Returns how many matches failed.
int Run(const Options& options) {
    const auto began = std::chrono::steady_clock::now();
    Trace trace(options.traceFile);
    int played = 0;
    int failed = 0;
    Seconds simulated{};
    for (std::uint64_t seed = options.seed; played < options.matches; seed = Random(seed).Bits()) {
        Sitting sitting(options, seed, trace);
        while (played < options.matches && sitting.played() < Sitting::kLength) {
            // The match's number counts through the whole run, while the replay takes the count
            // within this sitting.
            if (const auto problem = sitting.PlayMatch(++played)) {
                ++failed;
                fmt::print("Match {} failed: {}\n  replay: {}\n", played, *problem,
                           options.Replay(seed, sitting.played()));
                std::fflush(stdout);
                break;
            }
        }
        simulated += sitting.Elapsed();
    }
    const Seconds wall = std::chrono::steady_clock::now() - began;
    fmt::print(R"({{"matches":{},"failed":{},"simulated_seconds":{:.2f},"wall_seconds":{:.3f}}}{})",
               played, failed, simulated.count(), wall.count(), '\n');
    return failed;
}

}  // namespace
}  // namespace zidu::sim

int main(int argc, char** argv) {
    const auto qt = zidu::StartHeadlessQt(argc, argv);
    try {
        return zidu::sim::Run(zidu::sim::Options::Parse(QCoreApplication::arguments())) == 0 ? 0
                                                                                             : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zidu-sim: {}\n", error.what());
        return 2;
    }
}
