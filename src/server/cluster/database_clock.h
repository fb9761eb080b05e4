#pragma once

#include <cstdint>
#include <string_view>

namespace zidu::server {

// The database's clock in milliseconds: the one clock that all processes share, however far apart
// their own are.
inline constexpr std::string_view kDatabaseNow =
    "(EXTRACT(EPOCH FROM clock_timestamp()) * 1000)::BIGINT";

// A process beats every second; one that has missed three is no peer, and one that has missed ten
// is dead.
inline constexpr std::int64_t kAliveMs = 3'000;
inline constexpr std::int64_t kDeadMs = 10'000;

// How long a seat stays held for a player sent to another process, who may be slow to get there.
inline constexpr std::int64_t kHeldSeatMs = 15'000;

}  // namespace zidu::server
