// Keeping the boards' in-memory indexes in step with the database, and reading them. The
// indexes are built from every record at start; after that a read costs a logarithm in memory
// and asks the database nothing, unless, on PostgreSQL, another process has told of a write since
// the last look: then one statement fetches the records written since, and calls at once share it.
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "server/backend/boards/boards.h"
#include "server/store/postgres_sql.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// Encoded pages kept at most; past it they are all forgotten and encoded again on their next read.
constexpr size_t kMostEncodedPages = 1024;

}  // namespace

void Boards::Load(Store& store) {
    shared_ = store.SharedByProcesses();
    std::map<Period, BoardIndex> periods;
    std::int64_t position = 0;
    store.Transact([&](Transaction& transaction) {
        if (shared_) {
            // Before the rows: a writer that is still at work then is read again later.
            position =
                transaction.QueryOne(fmt::format("SELECT {}", postgres::kSnapshotOldest))->Int(0);
        }
        for (const Row& row : transaction.Query(
                 "SELECT board_id, expiry, owner_id, score, subscore, update_ms, version "
                 "FROM leaderboard_records")) {
            periods[{row.Text(0), row.Int(1)}].Put(
                {row.Text(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6)});
        }
    });
    const std::unique_lock lock(lock_);
    periods_ = std::move(periods);
    position_ = position;
    // The new indexes count their versions afresh.
    const std::lock_guard pages(pagesLock_);
    pages_.clear();
}

Boards::~Boards() { Stop(); }

void Boards::Listen(Store& store, const std::string& address) {
    if (shared_ && !notices_) {
        notices_ = std::make_unique<BoardNotices>(store, address);
    }
}

void Boards::Stop() {
    if (notices_) {
        notices_->Stop();
    }
}

// A record's `xid` is that of the last transaction that wrote it. Every transaction below the
// oldest that a snapshot sees at work has ended, and the snapshot sees what it wrote; one at work
// then, or later, has an id at or above it. So reading the rows of `xid` at or above the last
// snapshot's oldest misses no write, whatever the order in which the writers committed.
void Boards::CatchUp(Store& store) {
    if (!Behind()) {
        return;
    }
    // A look under way may have begun before this call came, and missed a write that it must
    // see: it needs one begun after it came. Rather than wait for the one under way to end
    // first, it begins its own at once, unless another has begun since it came; looks overlap,
    // and each ending one serves every call that came before it began.
    std::unique_lock lock(looking_);
    const std::uint64_t needed = looksBegun_ + 1;
    while (looksEnded_ < needed) {
        if (!looksUnderWay_.empty() && *looksUnderWay_.rbegin() >= needed) {
            looked_.wait(lock);
            continue;
        }
        const std::uint64_t mine = ++looksBegun_;
        looksUnderWay_.insert(mine);
        lock.unlock();
        try {
            LookAtTheStore(store);
        } catch (...) {
            lock.lock();
            // Those that wait on it take a look of their own.
            looksUnderWay_.erase(mine);
            looked_.notify_all();
            throw;
        }
        lock.lock();
        looksUnderWay_.erase(mine);
        looksEnded_ = std::max(looksEnded_, mine);
        looked_.notify_all();
    }
}

bool Boards::Behind() const { return shared_ && (!notices_ || notices_->Behind()); }

void Boards::LookAtTheStore(Store& store) {
    // Before the statement: the writes of the notices heard by now have committed, and it sees
    // them.
    const std::uint64_t heard = notices_ ? notices_->Heard() : 0;
    std::int64_t from = 0;
    {
        const std::shared_lock lock(lock_);
        from = position_;
    }
    // One statement, so that the oldest and the rows come from one snapshot; on a connection that
    // only reads, so that looks that overlap never hold up the writes' connections.
    Rows rows;
    store.Read([&](Transaction& transaction) {
        rows = transaction.Query(postgres::BoardRecordsWrittenSince(), {from});
    });
    TakeIn(rows);
    if (notices_) {
        notices_->LookedAfter(heard);
    }
}

void Boards::TakeIn(const Rows& rows) {
    const std::unique_lock lock(lock_);
    for (const Row& row : rows) {
        if (row.IsNull(0)) {
            continue;
        }
        if (!row.IsNull(1)) {
            periods_[{row.Text(1), row.Int(2)}].Put(
                {row.Text(3), row.Int(4), row.Int(5), row.Int(6), row.Int(7)});
        }
        // Reads that overlap may end in any order; each has read all below its own oldest.
        position_ = std::max(position_, row.Int(0));
    }
}

const BoardIndex* Boards::Index(const Period& period) const {
    const auto found = periods_.find(period);
    return found == periods_.end() ? nullptr : &found->second;
}

Boards::Listing Boards::Top(const BoardDefinition& board, std::int64_t expiry, std::int64_t limit,
                            const std::vector<std::string>& ownerIds, std::int64_t nowMs,
                            Encode encode) {
    const std::int64_t period = PeriodOf(board, expiry, nowMs);
    Listing listing;
    const std::shared_lock lock(lock_);
    const BoardIndex* index = Index({board.id, period});
    if (!index) {
        listing.records = std::make_shared<const std::string>(encode(board, period, {}));
        return listing;
    }
    for (const std::string& owner : ownerIds) {
        if (auto record = index->Find(owner)) {
            listing.ownerRecords.push_back(std::move(*record));
        }
    }
    // Under the shared lock the index stands still, so the page and its version agree.
    const bool watched = limit <= BoardIndex::kWatchedRanks;
    auto key = std::tuple(board.id, period, limit);
    if (watched) {
        const std::lock_guard pages(pagesLock_);
        const auto found = pages_.find(key);
        if (found != pages_.end() && found->second.topVersion == index->topVersion()) {
            listing.records = found->second.text;
            return listing;
        }
    }
    listing.records =
        std::make_shared<const std::string>(encode(board, period, index->Page(1, limit)));
    if (watched) {
        const std::lock_guard pages(pagesLock_);
        if (pages_.size() >= kMostEncodedPages) {
            pages_.clear();
        }
        pages_.insert_or_assign(std::move(key), EncodedPage{index->topVersion(), listing.records});
    }
    return listing;
}

std::vector<BoardRecord> Boards::AroundOwner(const BoardDefinition& board, std::int64_t expiry,
                                             const std::string& ownerId, std::int64_t limit,
                                             std::int64_t nowMs) {
    const std::shared_lock lock(lock_);
    const BoardIndex* index = Index({board.id, PeriodOf(board, expiry, nowMs)});
    const auto own = index ? index->Find(ownerId) : std::nullopt;
    if (!own) {
        return {};
    }
    // The owner in the middle, the window moved inside the board at either end.
    const std::int64_t highest = std::max<std::int64_t>(1, index->size() - limit + 1);
    const std::int64_t first = std::clamp(own->rank - (limit - 1) / 2, std::int64_t{1}, highest);
    return index->Page(first, limit);
}

}  // namespace zidu::server
