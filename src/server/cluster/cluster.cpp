/*
 * Drives the heartbeat of this process and keeps the list of its live peers. Tick starts a beat on
 * a worker, and the result is posted back to the network thread, which alone touches the peer
 * list, so that list needs no lock.
 */
#include "server/cluster/cluster.h"

#include <fmt/format.h>

#include "server/net/network_thread.h"
#include "server/net/server_log.h"

namespace zidu::server {
namespace {

constexpr Time kBeatInterval{1};

}  // namespace

// The rooms are filed under the id that the process row has just been registered with, so
// `processes_` must stay declared before `rooms_`.
Cluster::Cluster(Store& store, std::string url, Runner toWorkers, Runner toNetwork)
    : processes_(store, std::move(url)),
      toWorkers_(std::move(toWorkers)),
      toNetwork_(std::move(toNetwork)),
      rooms_(store, processes_.id(), toNetwork_) {
    Log(fmt::format("process {} at {}", processes_.id(), processes_.url()));
}

void Cluster::Tick(Time now) {
    ExpectNetworkThread();
    // The flag is taken only once the interval has passed. While a beat still runs, `lastBeat_` is
    // left alone, so the first Tick after its end starts the next.
    if (now - lastBeat_ < kBeatInterval || beating_.exchange(true)) {
        return;
    }
    lastBeat_ = now;
    toWorkers_([this] {
        try {
            bool revived = false;
            std::vector<Processes::Peer> peers = processes_.Beat(revived);
            toNetwork_([this, peers = std::move(peers), revived]() mutable {
                ExpectNetworkThread();
                peers_ = std::move(peers);
                if (revived && onRevived) {
                    onRevived();
                }
            });
        } catch (const std::exception& error) {
            Log(fmt::format("beating: {}", error.what()));
            // With the database silent nobody is known to live, so Health lists no peers until a
            // beat succeeds.
            toNetwork_([this] {
                ExpectNetworkThread();
                peers_.clear();
            });
        }
        // Reached after success and after a caught failure; left set, it would stop every later
        // beat.
        beating_ = false;
    });
}

std::string Cluster::Health() const {
    ExpectNetworkThread();
    std::string lines = fmt::format("process {}\n", processes_.url());
    for (const Processes::Peer& peer : peers_) {
        lines += fmt::format("peer {}\n", peer.url);
    }
    return lines;
}

void Cluster::Leave() try { processes_.Leave(); } catch (const std::exception& error) {
    Log(fmt::format("leaving the cluster: {}", error.what()));
}

}  // namespace zidu::server
