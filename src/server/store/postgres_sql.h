#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// What only PostgreSQL speaks, named for what it does, for the code that runs on PostgreSQL alone:
// the processes that share one database, the fan-out of their pushes, the boards' look at what
// the others wrote. What differs between the engines in a call that both serve is the store's to
// give (`Store::StartsWith`).
namespace zidu::server::postgres {

// The oldest transaction that a statement's snapshot sees at work, or the next to begin when none
// is, as a bigint column: every transaction below it has ended, and the snapshot sees its writes.
inline constexpr std::string_view kSnapshotOldest =
    "pg_snapshot_xmin(pg_current_snapshot())::text::bigint";

// Waits for the lock numbered by its parameter and holds it until the transaction ends: the
// transactions that take it run their statements after it one at a time, in the order of their
// commits.
inline constexpr std::string_view kTakeTransactionLock = "SELECT pg_advisory_xact_lock(?)";

// Wakes every listener of the channel named by its parameter once the transaction commits; a
// transaction that rolls back wakes nobody.
inline constexpr std::string_view kNotify = "SELECT pg_notify(?, '')";
// As one statement of its own: wakes the listeners of the channel named by its first parameter
// with the text of its second, at a commit that waits for no disk, for a notice that is worth
// nothing after a crash.
inline constexpr std::string_view kNotifyUnsynced =
    "SELECT set_config('synchronous_commit', 'off', true), pg_notify(?, ?)";

// `select`, locking the rows that it reads of `table` (its name or alias there) until the
// transaction ends. Waits for rows that another transaction holds.
inline std::string ForUpdate(std::string_view select, std::string_view table) {
    return fmt::format("{} FOR UPDATE OF {}", select, table);
}

// As `ForUpdate`, but passes over the rows that another transaction holds rather than waiting
// for them: callers at the same moment each take a different row.
inline std::string ForUpdateSkippingLocked(std::string_view select, std::string_view table) {
    return fmt::format("{} FOR UPDATE OF {} SKIP LOCKED", select, table);
}

}  // namespace zidu::server::postgres
