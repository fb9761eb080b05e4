#include "platform/devices/reachability_probe.h"

#include "platform/engine/engine.h"

namespace zidu {

Task Ask(ReachabilityProbe& probe, Seconds timeout, bool& reachable) {
    // Shared, since the probe may answer after we have given up.
    const auto answer = std::make_shared<std::optional<bool>>();
    probe.Check([answer](bool answered) { *answer = answered; });
    const Clock& clock = Engine::Current().clock;
    const Seconds deadline = clock.Now() + timeout;
    co_await Until([&] { return answer->has_value() || clock.Now() > deadline; });
    reachable = answer->value_or(false);
}

}  // namespace zidu
