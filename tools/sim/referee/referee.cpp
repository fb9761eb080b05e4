#include "sim/referee/referee.h"

#include <fmt/format.h>

namespace zidu::sim {

void Referee::BeginMatch(int target) {
    target_ = target;
    tables_.clear();
    fault_.reset();
}

void Referee::Record(const std::string& room, Seconds time, const PropertyTable& writes) {
    if (fault_) {
        return;
    }
    referee::Table& table = tables_.try_emplace(room, target_).first->second;
    if (auto fault = table.Take(writes)) {
        fault_ = fmt::format("at {:.2f} s, {}", time.count(), *fault);
    }
}

void Referee::Finish(bool winnerOwed) {
    for (const auto& [room, table] : tables_) {
        if (auto fault = table.Close(); fault && winnerOwed && !fault_) {
            fault_ = std::move(fault);
        }
    }
}

}  // namespace zidu::sim
