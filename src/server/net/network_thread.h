#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <thread>

namespace zidu::server {

// The one thread that owns the sockets, the rooms, the backend's sockets and the cluster's calls,
// whose state has no lock. Builds with assertions stop at once when a function that belongs to it
// is entered from another thread; release builds check nothing.
//
// A thread becomes the network thread by claiming it. Until one does, any thread may enter: the
// tests, the fuzzers and the simulator run the server's logic inline on one thread of their own.
inline std::atomic<std::thread::id> networkThread;

// Makes the calling thread the network thread for as long as it lives.
class NetworkThreadClaim {
public:
    NetworkThreadClaim() { networkThread.store(std::this_thread::get_id()); }
    ~NetworkThreadClaim() { networkThread.store({}); }
    NetworkThreadClaim(const NetworkThreadClaim&) = delete;
    NetworkThreadClaim& operator=(const NetworkThreadClaim&) = delete;
};

inline bool OnNetworkThread() {
    const std::thread::id owner = networkThread.load(std::memory_order_relaxed);
    return owner == std::thread::id() || owner == std::this_thread::get_id();
}

// At the entry of each function that only the network thread may call.
inline void ExpectNetworkThread(std::source_location where = std::source_location::current()) {
#ifndef NDEBUG
    if (!OnNetworkThread()) {
        std::fprintf(stderr, "%s:%u: %s was entered off the network thread\n", where.file_name(),
                     static_cast<unsigned>(where.line()), where.function_name());
        std::abort();
    }
#else
    static_cast<void>(where);
#endif
}

}  // namespace zidu::server
