#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// What only PostgreSQL speaks, named for what it does, for the code that runs on PostgreSQL alone:
// the processes that share one database, the fan-out of their pushes, the boards' look at what
// the others wrote. What differs between the engines in a call that both serve is the store's to
// give (`Store::StartsWith`).
namespace zidu::server::postgres {

// The oldest transaction that a statement's snapshot sees at work, or the next to begin when none
// is, as a bigint column: every transaction below it has ended, and the snapshot sees its writes.
inline constexpr std::string_view kSnapshotOldest =
    "pg_snapshot_xmin(pg_current_snapshot())::text::bigint";

// Statements that write, as one: each but the last a part of its WITH, which PostgreSQL runs as
// one statement. The foreign keys of the whole are checked at its end, so that a row may refer to
// one that an earlier part writes; every part reads the rows as they were before the statement.
inline std::string AsOneStatement(const std::vector<std::string>& statements) {
    std::string sql;
    for (size_t part = 0; part + 1 < statements.size(); ++part) {
        sql +=
            fmt::format("{}written{} AS ({})", part == 0 ? "WITH " : ", ", part, statements[part]);
    }
    return (sql.empty() ? "" : sql + " ") + statements.back();
}

// A look and the inserts that hang on what it finds, as one statement that gives the look's rows:
// `look` is a SELECT whose column `key` holds a key, and each insert is `into` ("users (id,
// name)") and `rows`, "VALUES (...), (...)" whose rows each end with the key that they are of. A
// row is inserted only when the look finds no row of its key. Every part reads the rows as they
// were before the statement, and the foreign keys are checked at its end, as `AsOneStatement`.
struct RowsOfKeys {
    std::string_view into;
    size_t columns = 0;  // without the key
    std::string rows;
};
inline std::string LookThenInsertUnlessFound(std::string_view look, std::string_view key,
                                             const std::vector<RowsOfKeys>& inserts) {
    size_t size = look.size() + 64;
    for (const RowsOfKeys& insert : inserts) {
        size += insert.into.size() + insert.rows.size() + key.size() + 16 * insert.columns + 128;
    }
    std::string sql;
    sql.reserve(size);
    sql.append("WITH found AS (").append(look).append(")");
    for (size_t part = 0; part < inserts.size(); ++part) {
        std::string columns;
        for (size_t column = 0; column < inserts[part].columns; ++column) {
            columns.append(column == 0 ? "c" : ", c").append(std::to_string(column));
        }
        sql.append(", written")
            .append(std::to_string(part))
            .append(" AS (INSERT INTO ")
            .append(inserts[part].into)
            .append(" SELECT ")
            .append(columns)
            .append(" FROM (")
            .append(inserts[part].rows)
            .append(") AS given (")
            .append(columns)
            .append(", of_key) WHERE given.of_key NOT IN (SELECT ")
            .append(key)
            .append(" FROM found))");
    }
    return sql.append(" SELECT * FROM found");
}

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

// The board records that transactions from the one numbered by its parameter on have written,
// each with the oldest transaction that the statement's snapshot sees at work (as
// `kSnapshotOldest`) in its first column; without any, one row of that oldest alone.
inline std::string BoardRecordsWrittenSince() {
    return fmt::format(
        "SELECT now.xmin, r.board_id, r.expiry, r.owner_id, r.score, r.subscore, r.update_ms, "
        "r.version FROM (SELECT {} AS xmin) AS now "
        "LEFT JOIN leaderboard_records AS r ON r.xid >= ?",
        kSnapshotOldest);
}

// A batch of writes in one statement: each array holds one value of every write. Those that
// know the version they combined with update it, the others insert; a write whose version has
// changed, or whose record exists already, leaves its record alone and is missing from the
// answer. A best score that is not beaten is only checked. The answer holds, with a null first
// column, each record that was written or checked, and then what a look at others' writes gives,
// read from the statement's snapshot. When no older transaction was at work, the look's oldest
// is the one after this statement's own, whose records it holds already. Its notice, unless its
// text is empty, goes to every listener at the commit; a CTE with a volatile function runs once,
// where it is read.
inline constexpr std::string_view kWriteBoardBatch = R"sql(
WITH w AS (
    SELECT board_id COLLATE "C" AS board_id, expiry, owner_id COLLATE "C" AS owner_id, score,
        subscore, update_ms, expected, writes, statistic, owner_id AS user_id
    FROM unnest(?::text[], ?::bigint[], ?::text[], ?::bigint[], ?::bigint[], ?::bigint[],
                ?::bigint[], ?::boolean[], ?::text[])
        AS w (board_id, expiry, owner_id, score, subscore, update_ms, expected, writes, statistic)
), updated AS (
    UPDATE leaderboard_records AS r SET score = w.score, subscore = w.subscore,
        update_ms = w.update_ms, version = r.version + 1, xid = pg_current_xact_id()::text::bigint
    FROM w
    WHERE w.writes AND r.board_id = w.board_id AND r.expiry = w.expiry AND r.owner_id = w.owner_id
        AND r.version = w.expected
    RETURNING r.board_id, r.expiry, r.owner_id, r.version
), inserted AS (
    INSERT INTO leaderboard_records
        (board_id, expiry, owner_id, score, subscore, update_ms, version, xid)
    SELECT board_id, expiry, owner_id, score, subscore, update_ms, 1,
        pg_current_xact_id()::text::bigint
    FROM w WHERE w.writes AND w.expected < 0
    ON CONFLICT DO NOTHING
    RETURNING board_id, expiry, owner_id, version
), checked AS (
    SELECT r.board_id, r.expiry, r.owner_id, r.version FROM leaderboard_records AS r JOIN w
        ON r.board_id = w.board_id AND r.expiry = w.expiry AND r.owner_id = w.owner_id
    WHERE NOT w.writes AND r.version = w.expected
), statistics_set AS (
    INSERT INTO statistics (user_id, name, value)
    SELECT DISTINCT ON (w.user_id, w.statistic) w.user_id, w.statistic, w.score
    FROM w JOIN (SELECT board_id, expiry, owner_id FROM updated
                 UNION ALL SELECT board_id, expiry, owner_id FROM inserted
                 UNION ALL SELECT board_id, expiry, owner_id FROM checked) AS done
        ON done.board_id = w.board_id AND done.expiry = w.expiry AND done.owner_id = w.owner_id
    -- In the users' own collation, which their key's index is in.
    WHERE EXISTS (SELECT 1 FROM users WHERE id = w.user_id)
    ORDER BY w.user_id, w.statistic, w.expiry DESC
    ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value
), told AS (
    SELECT pg_notify(n.channel, n.text)
    FROM (SELECT ?::text AS channel, ?::text AS text) AS n WHERE n.text <> ''
)
SELECT NULL::bigint, board_id, expiry, owner_id, NULL::bigint, NULL::bigint, NULL::bigint, version
    FROM updated
UNION ALL SELECT NULL, board_id, expiry, owner_id, NULL, NULL, NULL, version FROM inserted
UNION ALL SELECT NULL, board_id, expiry, owner_id, NULL, NULL, NULL, version FROM checked
UNION ALL SELECT now.xmin, r.board_id, r.expiry, r.owner_id, r.score, r.subscore, r.update_ms,
        r.version
    FROM (SELECT CASE WHEN s.xmin = s.own THEN s.own + 1 ELSE s.xmin END AS xmin
          FROM (SELECT pg_snapshot_xmin(pg_current_snapshot())::text::bigint AS xmin,
                       pg_current_xact_id()::text::bigint AS own) AS s) AS now
    LEFT JOIN told ON TRUE
    LEFT JOIN leaderboard_records AS r ON r.xid >= ?
)sql";

}  // namespace zidu::server::postgres
