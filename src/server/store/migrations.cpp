#include "server/store/migrations.h"

#include <fmt/core.h>

namespace zidu::server {
namespace {

// Times are milliseconds since the Unix epoch on the server's clock. Ids are UUID texts.
constexpr Migration kMigrations[] = {
    {1, R"sql(
CREATE TABLE users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    create_ms BIGINT NOT NULL,
    update_ms BIGINT NOT NULL
);
-- A device id is a credential, so only its hash is kept.
CREATE TABLE devices (
    id_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE
);
CREATE INDEX devices_by_user ON devices (user_id);
CREATE TABLE storage (
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    update_ms BIGINT NOT NULL,
    PRIMARY KEY (user_id, collection, key)
);
CREATE TABLE statistics (
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value BIGINT NOT NULL,
    PRIMARY KEY (user_id, name)
);
)sql"},
    {2, R"sql(
CREATE TABLE groups (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    lang_tag TEXT NOT NULL DEFAULT '',
    metadata TEXT NOT NULL DEFAULT '{}',
    open INTEGER NOT NULL,
    max_count INTEGER NOT NULL,
    create_ms BIGINT NOT NULL,
    update_ms BIGINT NOT NULL
);
-- States: 0 superadmin, 1 admin, 2 member, 3 join request.
CREATE TABLE group_members (
    group_id TEXT NOT NULL REFERENCES groups (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    state INTEGER NOT NULL,
    update_ms BIGINT NOT NULL,
    PRIMARY KEY (group_id, user_id)
);
CREATE INDEX group_members_by_user ON group_members (user_id);
)sql"},
    // Ranks come from the server's index in memory, which is built from this table at start.
    // `expiry` is the end of the record's period in Unix seconds, 0 on a board without periods;
    // ended periods stay.
    {3, R"sql(
CREATE TABLE leaderboard_records (
    board_id TEXT NOT NULL,
    expiry BIGINT NOT NULL,
    owner_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    score BIGINT NOT NULL,
    subscore BIGINT NOT NULL,
    update_ms BIGINT NOT NULL,
    PRIMARY KEY (board_id, expiry, owner_id)
);
)sql"},
    {4, R"sql(
CREATE TABLE group_messages (
    seq SERIAL_KEY,
    id TEXT NOT NULL UNIQUE,
    group_id TEXT NOT NULL REFERENCES groups (id) ON DELETE CASCADE,
    sender_id TEXT NOT NULL,
    username TEXT NOT NULL,
    code INTEGER NOT NULL,
    content TEXT NOT NULL,
    create_ms BIGINT NOT NULL
);
CREATE INDEX group_messages_by_group ON group_messages (group_id, seq);
)sql",
     R"sql(
-- Name searches are prefix matches on the bytes, as on SQLite.
CREATE INDEX groups_by_name_bytes ON groups ((name COLLATE "C"));
)sql"},
    // A purchase's state: 0 owned, 1 consumed. Its token is kept as a SHA-256 hash. Analytics
    // events keep the order in which they arrived, by `seq`.
    {5, R"sql(
CREATE TABLE purchases (
    order_id TEXT PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    product_id TEXT NOT NULL,
    developer_payload TEXT NOT NULL,
    price BIGINT NOT NULL,
    purchase_ms BIGINT NOT NULL,
    state BIGINT NOT NULL,
    consume_ms BIGINT NOT NULL
);
CREATE INDEX purchases_by_user ON purchases (user_id, state, purchase_ms);
CREATE TABLE analytics_events (
    seq SERIAL_KEY,
    user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    name TEXT NOT NULL,
    parameters TEXT NOT NULL,
    client_ms BIGINT NOT NULL,
    receive_ms BIGINT NOT NULL
);
CREATE INDEX analytics_events_by_user ON analytics_events (user_id, seq);
)sql"},
    // Pushes on their way to the processes that hold the sockets; kept a minute.
    {7, R"sql(
CREATE TABLE pushes (
    seq SERIAL_KEY,
    kind TEXT NOT NULL,
    target TEXT NOT NULL,
    message TEXT NOT NULL,
    create_ms BIGINT NOT NULL
);
CREATE INDEX pushes_by_time ON pushes (create_ms);
)sql"},
    // Each write of a record counts up its `version`, so that an index never takes an older state
    // after a newer one, and notes the PostgreSQL transaction that made it in `xid` (0 on SQLite),
    // so that other processes find what they have not read yet.
    {9, R"sql(
ALTER TABLE leaderboard_records ADD COLUMN version BIGINT NOT NULL DEFAULT 0;
ALTER TABLE leaderboard_records ADD COLUMN xid BIGINT NOT NULL DEFAULT 0;
CREATE INDEX leaderboard_records_by_xid ON leaderboard_records (xid);
)sql"},
    // Who holds a socket on which process, for processes that share PostgreSQL. A process says
    // that it lives every second, on the database's clock; the rows of one that has stopped
    // saying so count for nothing, and are pruned.
    {10, R"sql(
CREATE TABLE presence_processes (
    process_id TEXT PRIMARY KEY,
    seen_ms BIGINT NOT NULL
);
CREATE TABLE presence (
    user_id TEXT NOT NULL,
    process_id TEXT NOT NULL,
    PRIMARY KEY (user_id, process_id)
);
)sql"},
    // The processes that share the database, each beating on the database's own clock, and the
    // rooms that live in their memory, so that matchmaking is global. A process whose beat has
    // stopped is dropped, and its rooms and seats with it. `offer` is what a random join must ask
    // for exactly, null while the room takes none. A seat is a slot, or one taken for a player on
    // the way from another process (`arrived` 0).
    {20, R"sql(
CREATE TABLE server_processes (
    id TEXT PRIMARY KEY,
    url TEXT NOT NULL,
    started_ms BIGINT NOT NULL,
    beat_ms BIGINT NOT NULL
);
CREATE TABLE room_directory (
    serial SERIAL_KEY,
    name TEXT NOT NULL UNIQUE,
    process TEXT NOT NULL REFERENCES server_processes (id) ON DELETE CASCADE,
    max_players INTEGER NOT NULL,
    open INTEGER NOT NULL,
    offer TEXT
);
CREATE INDEX room_directory_by_offer ON room_directory (offer, serial);
CREATE INDEX room_directory_by_process ON room_directory (process);
CREATE TABLE room_seats (
    room TEXT NOT NULL REFERENCES room_directory (name) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    arrived INTEGER NOT NULL,
    claim_ms BIGINT NOT NULL,
    PRIMARY KEY (room, user_id)
);
)sql"},
    // Who holds a socket where, under the processes of `server_processes`: one beat says that a
    // process lives for its rooms and its sockets alike, and a process that is dropped takes its
    // sockets' rows along. The old rows are not carried over: each process files its sockets
    // anew when it starts, and processes of the earlier schema are stopped before this one starts.
    {21, R"sql(
DROP TABLE presence;
DROP TABLE presence_processes;
CREATE TABLE presence (
    user_id TEXT NOT NULL,
    process TEXT NOT NULL REFERENCES server_processes (id) ON DELETE CASCADE,
    PRIMARY KEY (user_id, process)
);
CREATE INDEX presence_by_process ON presence (process);
)sql"},
    // Board records are found by their key's bytes, as on SQLite, so that each step down the key's
    // index compares bytes rather than asking the locale for an order that nothing here needs.
    {22, "",
     R"sql(
ALTER TABLE leaderboard_records ALTER COLUMN board_id TYPE TEXT COLLATE "C",
    ALTER COLUMN owner_id TYPE TEXT COLLATE "C";
)sql"},
    // Analytics events are deleted once they are old, by the time that they came.
    {25, R"sql(
CREATE INDEX analytics_events_by_time ON analytics_events (receive_ms);
)sql"},
};

// `SERIAL_KEY` is a key of increasing numbers, which each engine spells its own way.
std::string ForEngine(std::string_view sql, bool postgres) {
    constexpr std::string_view kSerial = "SERIAL_KEY";
    const std::string_view spelt = postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    std::string text(sql);
    for (size_t at = text.find(kSerial); at != std::string::npos; at = text.find(kSerial, at)) {
        text.replace(at, kSerial.size(), spelt);
    }
    return text;
}

// Each step is recorded as applied, so that steps that came in out of order still run once each.
bool Applied(Transaction& transaction, int version) {
    transaction.Script("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    return transaction
        .QueryOne("SELECT 1 FROM schema_version WHERE version = ?", {std::int64_t{version}})
        .has_value();
}

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

int Migrate(Store& store, int last) {
    if (last == 0) {
        last = Migrations().back().version;
    }
    int reached = 0;
    for (const Migration& migration : Migrations()) {
        if (migration.version > last) {
            break;
        }
        store.Transact([&](Transaction& transaction) {
            if (store.engine() == Store::Engine::kPostgres) {
                // Processes that start together take their turns; the others then find it done.
                transaction.Query("SELECT pg_advisory_xact_lock(7413)");
            }
            if (Applied(transaction, migration.version)) {
                return;
            }
            const bool postgres = store.engine() == Store::Engine::kPostgres;
            transaction.Script(ForEngine(migration.sql, postgres));
            if (postgres && !migration.postgresOnly.empty()) {
                transaction.Script(migration.postgresOnly);
            }
            transaction.Execute("INSERT INTO schema_version (version) VALUES (?)",
                                {std::int64_t{migration.version}});
        });
        reached = migration.version;
    }
    return reached;
}

}  // namespace zidu::server
