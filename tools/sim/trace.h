#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "protocol/property_table.h"

namespace zidu::sim {

// The run's room-property writes, as JSON lines.
class Trace {
public:
    // With no file it keeps nothing. Throws when the file cannot be written.
    explicit Trace(const std::string& file);

    void BeginMatch(int number, int target);
    // `time` counts from the choice of the match's map.
    void Record(Seconds time, const PropertyTable& writes);

private:
    void WriteLine(const nlohmann::ordered_json& line);

    std::ofstream file_;
    int match_ = 0;
};

}  // namespace zidu::sim
