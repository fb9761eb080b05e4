#pragma once

#include <string_view>

// What only SQLite is given, named for what it does, where the code on SQLite goes its own way
// from the one on PostgreSQL: there one process writes, and nobody needs to hear of it.
namespace zidu::server::sqlite {

// The board records' writes, where one process writes and `xid` is left alone, so that its index is
// not written too. Each gives the new version, or nothing when the record's version is not the
// one given: -1 for none, to the upsert.
inline constexpr std::string_view kUpsertBoardRecord =
    "INSERT INTO leaderboard_records "
    "(board_id, expiry, owner_id, score, subscore, update_ms, version) "
    "VALUES (?, ?, ?, ?, ?, ?, 1) "
    "ON CONFLICT (board_id, expiry, owner_id) DO UPDATE SET score = excluded.score, "
    "subscore = excluded.subscore, update_ms = excluded.update_ms, "
    "version = leaderboard_records.version + 1 "
    "WHERE leaderboard_records.version = ? RETURNING version";

inline constexpr std::string_view kUpdateBoardRecord =
    "UPDATE leaderboard_records SET score = ?, subscore = ?, update_ms = ?, version = version + 1 "
    "WHERE board_id = ? AND expiry = ? AND owner_id = ? AND version = ? RETURNING version";

}  // namespace zidu::server::sqlite
