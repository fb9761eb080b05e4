/*
 * Keeps this process's row in the table of processes fresh and uses the same transaction to clear
 * out what others left behind. Times in the table come from the database's clock, while the length
 * of this process's own run of beats is measured on its steady clock. That run decides whether it
 * may delete the rows of others.
 */
#include "server/cluster/processes.h"

#include <fmt/format.h>

#include "server/cluster/database_clock.h"
#include "server/net/server_log.h"
#include "server/rooms/identity.h"

namespace zidu::server {
namespace {

// After an outage of the database every process's beat is old: only one that has beaten since
// for longer than a dead one's silence may judge the others, who have had their chance by then.
constexpr std::chrono::milliseconds kJudgesAfter{kDeadMs};
// A longer gap than this between two successful beats starts the run anew.
constexpr std::chrono::seconds kOutage{3};

std::string NewId() { return fmt::format("{:016x}{:016x}", SecureBits(), SecureBits()); }

}  // namespace

// The first beat finds no row under the new id and inserts it. It cannot report a revival, as
// `lastBeat_` is still unset, so the flag is dropped.
Processes::Processes(Store& store, std::string url)
    : store_(store), id_(NewId()), url_(std::move(url)) {
    bool revived = false;
    Beat(revived);
}

std::vector<Processes::Peer> Processes::Beat(bool& revived) {
    revived = false;
    const Clock::time_point now = Clock::now();
    // With beats at 100 s and then 104 s the gap is 4 s, so the run begins again at 104 s and this
    // process deletes no others before 114 s.
    if (now - lastBeat_ > kOutage) {
        beatingSince_ = now;
    }
    const bool judges = now - beatingSince_ >= kJudgesAfter;
    std::vector<Peer> peers;
    store_.Transact([&](Transaction& transaction) {
        peers.clear();
        const auto beaten = transaction.Execute(
            fmt::format("UPDATE server_processes SET beat_ms = {} WHERE id = ?", kDatabaseNow),
            {id_});
        // No row was updated: either this is the first beat, or another process deleted the row,
        // which a set `lastBeat_` tells apart.
        if (beaten == 0) {
            if (lastBeat_ != Clock::time_point{}) {
                Log("this process was taken for dead; it files its rooms again");
                revived = true;
            }
            transaction.Execute(fmt::format("INSERT INTO server_processes (id, url, started_ms, "
                                            "beat_ms) VALUES (?, ?, {0}, {0})",
                                            kDatabaseNow),
                                {id_, url_});
        }
        if (judges) {
            transaction.Execute(
                fmt::format("DELETE FROM server_processes WHERE beat_ms < {} - ?", kDatabaseNow),
                {kDeadMs});
        }
        // Whoever beats frees the seats held for players who never came.
        transaction.Execute(
            fmt::format("DELETE FROM room_seats WHERE arrived = 0 AND claim_ms < {} - ?",
                        kDatabaseNow),
            {kHeldSeatMs});
        for (const Row& row :
             transaction.Query(fmt::format("SELECT id, url FROM server_processes WHERE id <> ? AND "
                                           "beat_ms >= {} - ? ORDER BY url, id",
                                           kDatabaseNow),
                               {id_, kAliveMs})) {
            peers.push_back({row.Text(0), row.Text(1)});
        }
    });
    // Set only once the transaction is through: a beat that throws leaves the old time, so failed
    // beats widen the gap.
    lastBeat_ = now;
    return peers;
}

void Processes::Leave() {
    store_.Transact([&](Transaction& transaction) {
        transaction.Execute("DELETE FROM server_processes WHERE id = ?", {id_});
    });
}

}  // namespace zidu::server
