#pragma once

#include <QStringList>
#include <cstdint>
#include <string>

namespace zidu::sim {

struct Mode {
    std::string_view name;
    int people = 1;
    bool online = false;
    bool halal = false;
};

struct Options {
    // Prints the help or the mistake and exits, when there is one.
    static Options Parse(const QStringList& arguments);

    // The command that plays the first `matchCount` matches of another seed in the same way.
    std::string Replay(std::uint64_t otherSeed, int matchCount) const;

    Mode mode;
    int matches = 1;
    std::uint64_t seed = 1;
    int latencyMs = 0;  // the round trip
    bool faults = false;
    std::string traceFile;
    // Real server processes on PostgreSQL that the clients are spread over; none for the room
    // logic in this process, on the virtual network.
    int servers = 0;
    std::string backend;  // the server's store, or empty for none
};

}  // namespace zidu::sim
