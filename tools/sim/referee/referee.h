#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/clock.h"
#include "protocol/property_table.h"
#include "sim/referee/table.h"

namespace zidu::sim {

// Watches the writes that rooms receive, and nothing of what the clients believe, and says
// whether the tables kept to the rules.
class Referee {
public:
    // `target` is the hand points that win the match.
    void BeginMatch(int target);
    // One frame's writes to a room, in the order in which the room took them. `time` is for the
    // report.
    void Record(const std::string& room, Seconds time, const PropertyTable& writes);
    // Once the match is over. A decided match must have had its winner written, unless nobody was
    // left at the table to hear it.
    void Finish(bool winnerOwed);

    // The first rule broken since the match began.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    int target_ = 0;
    std::map<std::string, referee::Table> tables_;
    std::optional<std::string> fault_;
};

}  // namespace zidu::sim
