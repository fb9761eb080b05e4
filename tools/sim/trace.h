#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "protocol/property_table.h"

namespace zidu::sim {

// The run's room-property writes and the clients' comings and goings in the rooms, as JSON lines.
class Trace {
public:
    // With no file it keeps nothing. Throws when the file cannot be written.
    explicit Trace(const std::string& file);

    void BeginMatch(int number, int target);
    // `time` counts from the choice of the match's map.
    void Record(Seconds time, const PropertyTable& writes);
    // `change` is one of "joined", "cut off" (still in the room, which no longer hears the client:
    // its line was severed unawares, or the game is paused), "back" and "left".
    void Presence(Seconds time, int client, const std::string& room, std::string_view change);

private:
    void WriteLine(const nlohmann::ordered_json& line);

    std::ofstream file_;
    int match_ = 0;
};

}  // namespace zidu::sim
