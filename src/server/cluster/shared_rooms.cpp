/*
 * Finds, seats and files rooms in tables that several processes share. Public calls only queue a
 * job under the mutex; one worker thread takes the jobs from the front, runs their transactions
 * without the mutex, and posts the answers to the network thread. Seats are taken under a lock on
 * the room's directory row, and the count is made again under that lock, which keeps two processes
 * from both taking the last seat. Changes to a filed room name this process as its owner, so they
 * leave a room of the same name held by another process alone.
 */
#include "server/cluster/shared_rooms.h"

#include <fmt/format.h>

#include <utility>

#include "server/cluster/database_clock.h"
#include "server/net/network_thread.h"
#include "server/net/server_log.h"
#include "server/store/postgres_sql.h"

namespace zidu::server {
namespace {

using Kind = SharedDirectory::Place::Kind;

// The oldest room that a random join may take, of a process that lives.
const std::string kMatchSql = fmt::format(
    "SELECT d.name, d.process, p.url, d.max_players FROM room_directory d "
    "JOIN server_processes p ON p.id = d.process "
    "WHERE d.offer = ? AND d.open = 1 AND p.beat_ms >= {} - ? "
    "AND (SELECT COUNT(*) FROM room_seats s WHERE s.room = d.name) < d.max_players "
    "AND NOT EXISTS (SELECT 1 FROM room_seats s WHERE s.room = d.name AND s.user_id = ?) "
    "ORDER BY d.serial LIMIT 1",
    kDatabaseNow);
// The third parameter is 1 for a player who is here and 0 for one sent elsewhere, whose seat is
// freed if they do not arrive in time.
const std::string kTakeSeatSql = fmt::format(
    "INSERT INTO room_seats (room, user_id, arrived, claim_ms) VALUES (?, ?, ?, {})", kDatabaseNow);

// A random join that finds the only fitting rooms held by others waits for them this many times,
// a little longer each time, rather than answer "no match" and have its player make a room beside.
constexpr int kMatchAttempts = 50;
// Multiplied by the number of the attempt: 0.5 ms, 1 ms, 1.5 ms and so on. The 49 pauses between
// 50 attempts come to 612.5 ms, during which the jobs behind wait too.
constexpr std::chrono::microseconds kMatchBackOff{500};
constexpr std::chrono::milliseconds kRetryWrite{250};

// Counts held seats along with those of players who have arrived. COUNT gives a row even for a
// room with no seats, so the result can be read unchecked.
std::int64_t SeatsIn(Transaction& transaction, const std::string& room) {
    return transaction.QueryOne("SELECT COUNT(*) FROM room_seats WHERE room = ?", {room})->Int(0);
}

Value Nullable(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

}  // namespace

// The thread starts in the last initializer and uses the other members at once, so `worker_` must
// stay the last one declared.
SharedRooms::SharedRooms(Store& store, std::string processId, Runner toNetwork)
    : store_(store),
      process_(std::move(processId)),
      toNetwork_(std::move(toNetwork)),
      worker_([this](std::stop_token stop) { Work(stop); }) {}

SharedRooms::~SharedRooms() { Stop(); }

// Waits for the job in hand, and leaves those still queued neither run nor answered. A second call
// finds the thread joined and does nothing, so the destructor may follow an explicit stop.
void SharedRooms::Stop() {
    worker_.request_stop();
    if (worker_.joinable()) {
        worker_.join();
    }
}

// The arguments are copied into the job, as it runs after the caller has returned.
void SharedRooms::Match(const std::string& offer, const std::string& userId, Answer answer) {
    Ask(
        [this, offer, userId] {
            for (int attempt = 1;; ++attempt) {
                bool contended = false;
                Place place = TryMatch(offer, userId, contended);
                // Ends with a seat, with a plain "no match" when no room fits at all, or with the
                // last refusal when the attempts run out.
                if (place.kind != Kind::kNone || !contended || attempt == kMatchAttempts) {
                    return place;
                }
                std::this_thread::sleep_for(kMatchBackOff * attempt);
            }
        },
        std::move(answer));
}

// Makes one attempt at a seat in a fitting room. `contended` tells a refusal worth trying again,
// where a room fits but its row is locked, from one where nothing fits.
SharedDirectory::Place SharedRooms::TryMatch(const std::string& offer, const std::string& userId,
                                             bool& contended) {
    Place place;
    store_.Transact([&](Transaction& transaction) {
        // Both results are set afresh here, so that nothing from an earlier run of the body
        // survives.
        place = {.refusal = kNoMatch};
        contended = false;
        const std::vector<Value> parameters{offer, kAliveMs, userId};
        // A row that filled while this waited for its lock no longer matches the next time.
        for (int tries = 0; tries < 8; ++tries) {
            const auto row =
                transaction.QueryOne(postgres::ForUpdateSkippingLocked(kMatchSql, "d"), parameters);
            if (!row) {
                // The same query without the lock: a row now means that a room fits and was only
                // skipped because another transaction held it.
                contended = transaction.QueryOne(kMatchSql, parameters).has_value();
                return;
            }
            const std::string room = row->Text(0);
            // The query counted seats before the lock was held. If it saw 3 of 4 and another
            // process took the fourth meanwhile, the count is now 4 and the search goes on.
            if (SeatsIn(transaction, room) >= row->Int(3)) {
                continue;
            }
            const bool here = row->Text(1) == process_;
            transaction.Execute(kTakeSeatSql, {room, userId, std::int64_t{here}});
            place = {.kind = here ? Kind::kHere : Kind::kElsewhere,
                     .room = room,
                     .url = here ? "" : row->Text(2)};
            return;
        }
        // Each try met a room that had just filled, so others may still fit.
        contended = true;
    });
    return place;
}

void SharedRooms::Seat(const std::string& room, const std::string& userId, bool mayTakeFree,
                       Answer answer) {
    Ask([this, room, userId, mayTakeFree] { return TakeSeat(room, userId, mayTakeFree); },
        std::move(answer));
}

// Takes or confirms a seat in a room known by name. Unlike a random join it waits for the row's
// lock, as no other room would do instead.
SharedDirectory::Place SharedRooms::TakeSeat(const std::string& room, const std::string& userId,
                                             bool mayTakeFree) {
    Place place;
    store_.Transact([&](Transaction& transaction) {
        const auto row = transaction.QueryOne(
            postgres::ForUpdate("SELECT d.process, p.url, d.open, d.max_players FROM "
                                "room_directory d JOIN server_processes p ON p.id = d.process "
                                "WHERE d.name = ?",
                                "d"),
            {room});
        if (!row) {
            place = {.refusal = kNoSuchRoom};
            return;
        }
        const bool here = row->Text(0) == process_;
        // Assumes success; the refusals below replace the whole place, so that no address goes out
        // with them.
        place = {.kind = here ? Kind::kHere : Kind::kElsewhere,
                 .room = room,
                 .url = here ? "" : row->Text(1)};
        // A player who arrives takes the seat held for them, unless it was freed just now.
        const bool holds =
            here ? transaction.Execute(
                       "UPDATE room_seats SET arrived = 1 WHERE room = ? AND user_id = ?",
                       {room, userId}) == 1
                 : transaction
                       .QueryOne("SELECT 1 FROM room_seats WHERE room = ? AND user_id = ?",
                                 {room, userId})
                       .has_value();
        // A seat already held is enough even if the room has since closed or filled, as it is
        // counted among those taken. Here the update also matches a seat marked as arrived before,
        // so asking twice takes no second seat.
        if (holds) {
            return;
        }
        // Without a held seat, a caller who may not take a free one is refused before the room's
        // state is looked at.
        if (!mayTakeFree) {
            place = {.refusal = kNoSlot};
        } else if (row->Int(2) == 0 || SeatsIn(transaction, room) >= row->Int(3)) {
            place = {.refusal = kClosedOrFull};
        } else {
            transaction.Execute(kTakeSeatSql, {room, userId, std::int64_t{here}});
        }
    });
    return place;
}

// The room and its maker's seat are written in one transaction, so no other process sees the room
// without that seat.
void SharedRooms::Register(const std::string& room, int maxPlayers,
                           const std::optional<std::string>& offer, const std::string& userId,
                           Answer answer) {
    Ask(
        [this, room, maxPlayers, offer, userId] {
            try {
                store_.Transact([&](Transaction& transaction) {
                    transaction.Execute(
                        "INSERT INTO room_directory (name, process, max_players, open, offer) "
                        "VALUES (?, ?, ?, 1, ?)",
                        {room, process_, std::int64_t{maxPlayers}, Nullable(offer)});
                    transaction.Execute(kTakeSeatSql, {room, userId, std::int64_t{1}});
                });
            } catch (const Conflict&) {
                // A conflict is an answer and not a failure: it is turned into a refusal here,
                // before Work would report the directory as unavailable.
                return Place{.refusal = kNameTaken};
            }
            return Place{.kind = Kind::kHere, .room = room};
        },
        std::move(answer));
}

void SharedRooms::File(const std::string& room, bool open,
                       const std::optional<std::string>& offer) {
    Write([this, room, open, offer](Transaction& transaction) {
        transaction.Execute(
            "UPDATE room_directory SET open = ?, offer = ? WHERE name = ? AND process = ?",
            {std::int64_t{open}, Nullable(offer), room, process_});
    });
}

// The seat goes only while the room is filed under this process, so a late call cannot empty a
// seat in another's room of that name.
void SharedRooms::Vacate(const std::string& room, const std::string& userId) {
    Write([this, room, userId](Transaction& transaction) {
        transaction.Execute(
            "DELETE FROM room_seats WHERE room = ? AND user_id = ? AND EXISTS "
            "(SELECT 1 FROM room_directory WHERE name = ? AND process = ?)",
            {room, userId, room, process_});
    });
}

void SharedRooms::Remove(const std::string& room) {
    Write([this, room](Transaction& transaction) {
        transaction.Execute("DELETE FROM room_directory WHERE name = ? AND process = ?",
                            {room, process_});
    });
}

// Files a running room again together with the players in it, all marked as arrived.
void SharedRooms::Restore(const std::string& room, int maxPlayers, bool open,
                          const std::optional<std::string>& offer,
                          const std::vector<std::string>& seats) {
    Write([this, room, maxPlayers, open, offer, seats](Transaction& transaction) {
        if (transaction.Execute("INSERT INTO room_directory (name, process, max_players, open, "
                                "offer) VALUES (?, ?, ?, ?, ?) ON CONFLICT (name) DO NOTHING",
                                {room, process_, std::int64_t{maxPlayers}, std::int64_t{open},
                                 Nullable(offer)}) == 0) {
            // The name is already filed, so neither that row nor its seats are touched. The room
            // is not filed for this process, and only the log tells of it.
            Log(fmt::format("room {} is no longer found from other processes", room));
            return;
        }
        for (const std::string& userId : seats) {
            transaction.Execute(kTakeSeatSql, {room, userId, std::int64_t{1}});
        }
    });
}

// The answer is kept twice: in the job, to be called with the result, and beside it, for Work to
// refuse with when the job throws or is passed over. The braces evaluate from left to right, so
// the copy is made before the move.
void SharedRooms::Ask(std::function<Place()> request, Answer answer) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({[this, request = std::move(request), answer] { Reply(answer, request()); },
                     std::move(answer)});
    wake_.notify_one();
}

// The null answer is what marks a job as a write for Work, which then repeats it while the
// database is unavailable.
void SharedRooms::Write(std::function<void(Transaction&)> write) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({[this, write = std::move(write)] { store_.Transact(write); }, nullptr});
    wake_.notify_one();
}

void SharedRooms::Reply(const Answer& answer, Place place) {
    toNetwork_([answer, place = std::move(place)] {
        ExpectNetworkThread();
        answer(place);
    });
}

// Runs the jobs one at a time. A job leaves the queue only after it has succeeded, been refused or
// failed for good, which keeps a write that must be repeated ahead of all that came later.
void SharedRooms::Work(std::stop_token stop) {
    bool failing = false;
    for (;;) {
        std::unique_lock lock(mutex_);
        // The wait returns true if jobs are queued even when a stop was requested, so the stop is
        // checked on its own to win over them.
        if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); }) || stop.stop_requested()) {
            return;
        }
        // A copy, since the original stays at the front for a retry. It runs with the mutex
        // released, so callers can queue more without waiting for the database.
        Job job = jobs_.front();
        lock.unlock();
        try {
            job.run();
            failing = false;
        } catch (const Unavailable& error) {
            if (!job.answer) {
                // Logs the first failure of an outage only; the next job that runs through resets
                // the flag.
                if (!std::exchange(failing, true)) {
                    Log(fmt::format("the room directory does not answer: {}", error.what()));
                }
                // The write stays first; what asks behind it is told at once.
                lock.lock();
                // Starts behind the failing write and takes out only requests, so the writes keep
                // their order.
                for (auto each = jobs_.begin() + 1; each != jobs_.end();) {
                    if (each->answer) {
                        Reply(each->answer, {.refusal = kDirectoryUnavailable});
                        each = jobs_.erase(each);
                    } else {
                        ++each;
                    }
                }
                // The predicate is always false, so new jobs do not cut the pause short; only the
                // 250 ms or a stop ends it. Requests queued meanwhile are refused if the write
                // then fails again.
                wake_.wait_for(lock, stop, kRetryWrite, [] { return false; });
                continue;
            }
            Reply(job.answer, {.refusal = kDirectoryUnavailable});
        } catch (const std::exception& error) {
            // Any other error would likely come again, so the job is given up, a write included,
            // and those behind it go on.
            Log(fmt::format("the room directory failed: {}", error.what()));
            if (job.answer) {
                Reply(job.answer, {.refusal = kDirectoryUnavailable});
            }
        }
        lock.lock();
        // Still the job that was run: other threads only add at the back, and only this one
        // removes.
        jobs_.pop_front();
    }
}

}  // namespace zidu::server
