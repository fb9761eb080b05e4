#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// This process's row among those that share one PostgreSQL database. It waits for the database,
// so only a worker calls it.
class Processes {
public:
    struct Peer {
        std::string id;
        std::string url;
    };

    // Registers this process under a new id. Throws when the database does not answer.
    Processes(Store& store, std::string url);

    // Says that this process lives, drops the processes whose beat has stopped, and gives the
    // others that live. `revived` tells whether this one had been dropped, and its rooms with it.
    // Throws when the database does not answer.
    std::vector<Peer> Beat(bool& revived);
    // Drops this process and its rooms, as at a clean stop.
    void Leave();

    const std::string& id() const { return id_; }
    const std::string& url() const { return url_; }

private:
    using Clock = std::chrono::steady_clock;

    Store& store_;
    const std::string id_;
    const std::string url_;
    // Of the present run of beats with no outage between them.
    Clock::time_point beatingSince_{};
    Clock::time_point lastBeat_{};
};

}  // namespace zidu::server
