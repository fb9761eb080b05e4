#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/clock.h"
#include "protocol/property_table.h"
#include "sim/referee/table.h"

namespace zidu::sim {

// Where a client is: the room it is in (none outside one), and whether the room hears it there,
// which it does not while the client's line is cut or the game is paused.
struct Presence {
    std::string room;
    bool heard = false;

    bool operator==(const Presence&) const = default;
};

// Watches the writes that rooms receive and who is in them, and nothing of what the clients
// believe, and says whether the tables kept to the rules.
class Referee {
public:
    // `target` is the hand points that win the match.
    void BeginMatch(int target);
    // One frame's writes to a room, in the order in which the room took them, by the member whose
    // user id is `writer`, when known. `time` counts from the beginning of the match.
    void Record(const std::string& room, Seconds time, const PropertyTable& writes,
                std::string_view writer = {});
    // A client's presence from `time` on.
    void Attend(int client, const Presence& presence, Seconds time);
    // Once the match is over. A decided match must have had its winner written, whoever was left in
    // its room: the winner goes out in the very write of the points that decide the match.
    void Finish();

    // The first rule broken since the match began.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    struct Watched {
        referee::Table table;
        std::set<int> heard;  // the clients, by number
        // The first client heard there after the last points, and when: for the report.
        std::optional<std::pair<int, Seconds>> witness;
    };

    Watched& Watch(const std::string& room);
    void SeeWitness(Watched& watched, Seconds time);

    int target_ = 0;
    std::map<std::string, Watched> rooms_;
    std::optional<std::string> fault_;
};

}  // namespace zidu::sim
