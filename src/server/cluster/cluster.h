#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "server/cluster/processes.h"
#include "server/cluster/shared_rooms.h"
#include "server/net/link.h"

namespace zidu::server {

// What a process does among others on one PostgreSQL database: it beats, knows its peers, and
// keeps its rooms in the directory that they share.
// Its calls are the network thread's; the waiting for the database is done on the workers.
class Cluster {
public:
    using Job = std::function<void()>;
    using Runner = std::function<void(Job)>;

    // Registers this process, waiting for the database. `url` is where clients reach it.
    Cluster(Store& store, std::string url, Runner toWorkers, Runner toNetwork);

    void Tick(Time now);
    // The lines that /health adds: this process's address and those of its live peers.
    std::string Health() const;
    // After the network thread has stopped: drops this process and its rooms at once, rather than
    // when its beat is found to have stopped.
    void Leave();
    // Before the network thread's context goes: no answer of the directory is posted afterwards.
    void Stop() { rooms_.Stop(); }

    SharedDirectory& directory() { return rooms_; }
    // On the network thread, when this process finds that the others took it for dead.
    std::function<void()> onRevived;

    const std::string& id() const { return processes_.id(); }
    const std::string& url() const { return processes_.url(); }

private:
    Processes processes_;
    const Runner toWorkers_;
    const Runner toNetwork_;
    SharedRooms rooms_;
    std::vector<Processes::Peer> peers_;
    std::atomic<bool> beating_ = false;
    Time lastBeat_{};
};

}  // namespace zidu::server
