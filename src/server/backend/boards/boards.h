#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <vector>

#include "server/backend/batches.h"
#include "server/backend/boards/board_definitions.h"
#include "server/backend/boards/board_index.h"
#include "server/backend/boards/board_notices.h"
#include "server/backend/call.h"

namespace zidu::server {

class Row;
class Store;
class Transaction;
class TitleData;

// The boards of the title data's "Leaderboards" member, their records in the store and, for the
// ranks, in memory: the index is built from the store at start and changed after every write
// that the store has taken. On PostgreSQL other processes write too: a read takes in what they
// have written only when a notice of theirs has come since it last looked (see BoardNotices),
// and is otherwise answered from memory; every write takes it in with its own statement. A call
// right after a write on another process sees it. Safe to share between threads.
class Boards {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // Throws when the title data's boards are malformed. Writes are committed through
    // `toWorkers`, which runs work away from the caller's thread.
    Boards(const TitleData& titleData, Runner toWorkers);

    ~Boards();

    // Builds the index from the store.
    void Load(Store& store);
    // On PostgreSQL, where it must come before the first call: tells and hears the notices of
    // writes at `address`, the store's database, until `Stop`.
    void Listen(Store& store, const std::string& address);
    // Stops listening; the writes that wait for their notice are answered at once.
    void Stop();

    const BoardDefinition* Find(std::string_view id) const;

    // The record that a write left, with its rank; or, without one, why it failed: ApiError when
    // the score would overflow.
    using Written = std::function<void(const BoardRecord* record, std::exception_ptr error)>;
    // Writes the user's score under the board's operator into the current period, durably, and
    // gives `written` the resulting record, on a worker, once it is committed. Returns at once:
    // it waits for nothing. Writes of one record on several processes combine as if one came
    // after the other. Writes that come together are committed together, on PostgreSQL in one
    // statement, on SQLite in one transaction, by one worker that answers them all.
    void Write(Store& store, const BoardDefinition& board, const std::string& userId,
               std::int64_t score, std::int64_t subscore, std::int64_t nowMs, Written written);

    // How a page of records goes out; `period` is the page's period end, 0 without periods.
    using Encode = std::string (*)(const BoardDefinition& board, std::int64_t period,
                                   const std::vector<BoardRecord>& records);
    struct Listing {
        // The first records, encoded, shared with every read of the same page until a write
        // changes it.
        std::shared_ptr<const std::string> records;
        std::vector<BoardRecord> ownerRecords;  // of the owners asked for, wherever they rank
    };
    // The first `limit` records of the period that ends at `expiry`, or of the current one when
    // `expiry` is 0; a board without periods has one. `encode` must give the same text for the
    // same records. Both read what this process holds: its caller catches up first when
    // `Behind`.
    Listing Top(const BoardDefinition& board, std::int64_t expiry, std::int64_t limit,
                const std::vector<std::string>& ownerIds, std::int64_t nowMs, Encode encode);
    // Up to `limit` records around the owner's, the owner's among them; none when the owner has
    // no record.
    std::vector<BoardRecord> AroundOwner(const BoardDefinition& board, std::int64_t expiry,
                                         const std::string& ownerId, std::int64_t limit,
                                         std::int64_t nowMs);

    // The period that a read of `expiry` means.
    std::int64_t PeriodOf(const BoardDefinition& board, std::int64_t expiry,
                          std::int64_t nowMs) const;

    // Whether a read must first ask the store for what other processes wrote: only on
    // PostgreSQL, and there only once a notice of theirs has come since the last look, or while
    // none can be heard. Asks the database nothing.
    bool Behind() const;
    // Takes in the records that other processes have written since the last look. Calls at
    // once share a look, begun after the latest of them came. Waits for the store.
    void CatchUp(Store& store);

private:
    using Period = std::pair<std::string, std::int64_t>;  // board id, period end
    // A write waiting for its batch.
    struct Pending {
        const BoardDefinition* board;
        Period period;
        std::string userId;
        std::int64_t score;
        std::int64_t subscore;
        std::int64_t nowMs;
        Store* store;
        Written done;
        std::optional<BoardRecord> stored;  // as the writer last knew it
        BoardRecord written;                // what the write leaves
        bool writes = true;                 // false: a best score that is not beaten
        BoardRecord result;
        std::exception_ptr error;

        // The record that it writes.
        auto Key() const { return std::tie(period, userId); }
    };
    // A second write of one record waits for the next batch, so that each write combines with
    // what the one before it left.
    struct SameRecord {
        bool operator()(const std::unique_ptr<Pending>& taken,
                        const std::unique_ptr<Pending>& pending) const {
            return taken->Key() == pending->Key();
        }
    };
    struct EncodedPage {
        std::uint64_t topVersion = 0;
        std::shared_ptr<const std::string> text;
    };

    const BoardIndex* Index(const Period& period) const;
    void LookAtTheStore(Store& store);
    // Puts the rows of a look into the indexes: (xmin, board_id, expiry, owner_id, score,
    // subscore, update_ms, version), where `xmin` is the oldest transaction that the look's
    // snapshot saw at work. Rows without an `xmin` are not the look's and are passed over.
    void TakeIn(const std::vector<Row>& rows);

    // Commits a batch, on a worker: sets each write's result or error, and what its answer needs.
    bool CommitBatch(std::vector<std::unique_ptr<Pending>>& batch);
    // Answers a batch once every process has heard of it.
    void AnswerBatch(std::vector<std::unique_ptr<Pending>>& batch);
    // Sets each write's result or error. Returns the notice of the last statement of the batch
    // that committed.
    BoardNotices::Notice Commit(Store& store, const std::vector<Pending*>& batch);
    static void Answer(const std::vector<std::unique_ptr<Pending>>& batch);
    // Combines each write with its `stored`; one that cannot be combined gets its error.
    static void CombineAll(const std::vector<Pending*>& batch);
    // `locked` holds the record until the transaction ends.
    static std::optional<BoardRecord> ReadRecord(Transaction& transaction, const Pending& pending,
                                                 bool locked = false);
    // Each returns the writes that lost a race, to be read again and tried again. On PostgreSQL,
    // the batch goes as a statement of its own, or as one in `locked`.
    std::vector<Pending*> CommitOnSqlite(Store& store, const std::vector<Pending*>& batch);
    std::vector<Pending*> CommitOnPostgres(Store& store, const std::vector<Pending*>& batch,
                                           Transaction* locked, BoardNotices::Notice& sent);
    // Writes that lost on PostgreSQL, read again with their records' locks held until their
    // commit, so that they lose only to a record made meanwhile.
    std::vector<Pending*> CommitLockedOnPostgres(Store& store, const std::vector<Pending*>& lost,
                                                 BoardNotices::Notice& notice);

    std::vector<BoardDefinition> definitions_;
    bool shared_ = false;             // with other processes, on PostgreSQL
    mutable std::shared_mutex lock_;  // of `periods_` and `position_`
    std::map<Period, BoardIndex> periods_;
    // The PostgreSQL transaction id below which every writer has been read.
    std::int64_t position_ = 0;

    std::mutex looking_;  // of the four below
    std::condition_variable looked_;
    std::uint64_t looksBegun_ = 0;  // numbered from 1
    std::uint64_t looksEnded_ = 0;  // the highest number of those that have ended
    std::set<std::uint64_t> looksUnderWay_;

    // More would keep the first of a batch waiting longer than a commit takes.
    static constexpr size_t kMostWritesABatch = 64;
    // The longest wait for a batch to fill.
    static constexpr std::chrono::microseconds kMostGathering{1000};
    // Of the batch between its commit and its answer, which only its worker touches: the
    // listening that the commit began in and the notice of its last statement.
    std::uint64_t committedListening_ = 0;
    BoardNotices::Notice committedNotice_;
    Batches<std::unique_ptr<Pending>, SameRecord> writes_;

    // By board id, period and limit; a page of an older top version is encoded again.
    std::mutex pagesLock_;
    std::map<std::tuple<std::string, std::int64_t, std::int64_t>, EncodedPage> pages_;

    std::unique_ptr<BoardNotices> notices_;  // on PostgreSQL, once listening
};

}  // namespace zidu::server
