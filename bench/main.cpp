#include <benchmark/benchmark.h>

#include "support/harness/error_log.h"
#include "support/harness/headless.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto qt = zidu::StartHeadlessQt(argc, argv);
    const zidu::ErrorLog log;
    benchmark::RunSpecifiedBenchmarks();
    return log.errors.empty() ? 0 : 1;
}
