// The boards' writes, queued and committed in batches: one worker at a time takes up to a batch
// of them, combines each with the record it knows, and commits them all at once, on PostgreSQL in
// one statement that also takes in what other processes wrote, on SQLite in one transaction. A
// write costs its share of one commit; one that lost a race to another process is tried again
// with its record locked.
#include <algorithm>
#include <chrono>
#include <tuple>

#include "server/backend/boards/boards.h"
#include "server/store/postgres_sql.h"
#include "server/store/sqlite_sql.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// The player's statistic of a board holds the score of their record, as the write leaves it.
constexpr std::string_view kSetStatistic =
    "INSERT INTO statistics (user_id, name, value) SELECT id, ?, ? FROM users WHERE id = ? "
    "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value";

// A PostgreSQL array as text, "{1,2}" or {"a","b"}, to be bound as one parameter.
class ArrayText {
public:
    void Add(std::int64_t number) { Add(std::to_string(number)); }
    void Add(std::string_view element) {
        text_ += text_.empty() ? '{' : ',';
        text_ += element;
    }
    // Quoted, so that nothing in it ends the element.
    void AddText(std::string_view element) {
        text_ += text_.empty() ? "{\"" : ",\"";
        for (const char c : element) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
            }
            text_ += c;
        }
        text_ += '"';
    }
    std::string Done() { return text_.empty() ? "{}" : std::move(text_ += '}'); }

private:
    std::string text_;
};

// The score that a write leaves, or none when it would not fit.
std::optional<std::int64_t> Combine(BoardOperator op, std::optional<std::int64_t> stored,
                                    std::int64_t written) {
    if (!stored) {
        // A first write of a decrement starts from zero, as the others do.
        return op == BoardOperator::kDecr ? std::optional(-written) : std::optional(written);
    }
    std::int64_t result = 0;
    switch (op) {
        case BoardOperator::kBest: return std::max(*stored, written);
        case BoardOperator::kSet: return written;
        case BoardOperator::kIncr:
            if (__builtin_add_overflow(*stored, written, &result)) {
                return std::nullopt;
            }
            return result;
        case BoardOperator::kDecr:
            if (__builtin_sub_overflow(*stored, written, &result)) {
                return std::nullopt;
            }
            return result;
    }
    return std::nullopt;
}

}  // namespace

void Boards::Write(Store& store, const BoardDefinition& board, const std::string& userId,
                   std::int64_t score, std::int64_t subscore, std::int64_t nowMs, Written written) {
    writes_.Add(std::make_unique<Pending>(Pending{.board = &board,
                                                  .period = {board.id, PeriodOf(board, 0, nowMs)},
                                                  .userId = userId,
                                                  .score = score,
                                                  .subscore = subscore,
                                                  .nowMs = nowMs,
                                                  .store = &store,
                                                  .done = std::move(written)}));
}

bool Boards::CommitBatch(std::vector<std::unique_ptr<Pending>>& batch) {
    std::vector<Pending*> writes;
    writes.reserve(batch.size());
    for (const auto& pending : batch) {
        writes.push_back(pending.get());
    }
    committedListening_ = notices_ ? notices_->Listening() : 0;
    committedNotice_ = Commit(*batch.front()->store, writes);
    return true;
}

void Boards::AnswerBatch(std::vector<std::unique_ptr<Pending>>& batch) {
    if (!notices_) {
        Answer(batch);
        return;
    }
    auto answered = std::make_shared<std::vector<std::unique_ptr<Pending>>>(std::move(batch));
    notices_->AnswerWhenHeard(committedNotice_, committedListening_,
                              [answered] { Answer(*answered); });
}

void Boards::Answer(const std::vector<std::unique_ptr<Pending>>& batch) {
    for (const auto& pending : batch) {
        try {
            pending->done(pending->error ? nullptr : &pending->result, pending->error);
        } catch (...) {
            // An answer that cannot be given stops none of the others.
        }
    }
}

void Boards::CombineAll(const std::vector<Pending*>& batch) {
    for (Pending* pending : batch) {
        const BoardOperator op = pending->board->op;
        const auto& stored = pending->stored;
        const auto newScore =
            Combine(op, stored ? std::optional(stored->score) : std::nullopt, pending->score);
        const auto newSubscore =
            Combine(op, stored ? std::optional(stored->subscore) : std::nullopt, pending->subscore);
        if (!newScore || !newSubscore) {
            pending->error = std::make_exception_ptr(
                ApiError(api::Code::kInvalidArgument, "The score would leave the board's range"));
            continue;
        }
        // A best score that is not beaten keeps its subscore and its time.
        pending->writes = !(stored && *newScore == stored->score && op == BoardOperator::kBest);
        pending->written = pending->writes
                               ? BoardRecord{pending->userId, *newScore, *newSubscore,
                                             pending->nowMs, stored ? stored->version : 0}
                               : *stored;
    }
}

BoardNotices::Notice Boards::Commit(Store& store, const std::vector<Pending*>& batch) {
    // Each try loses only to a write of the same record that committed in the meantime; on
    // PostgreSQL, each after the first only to a record that was made in the meantime.
    constexpr int kTries = 16;
    {
        const std::shared_lock lock(lock_);
        for (Pending* pending : batch) {
            const BoardIndex* index = Index(pending->period);
            pending->stored = index ? index->Find(pending->userId) : std::nullopt;
        }
    }
    std::vector<Pending*> left = batch;
    BoardNotices::Notice notice;
    try {
        for (int tries = 1; !left.empty(); ++tries) {
            if (tries > kTries) {
                throw Unavailable("A board record is written too often at once");
            }
            // Those that lost are tried again apart, so that a failure then fails only them.
            if (shared_ && tries > 1) {
                left = CommitLockedOnPostgres(store, left, notice);
                continue;
            }
            CombineAll(left);
            std::erase_if(left, [](const Pending* pending) { return bool(pending->error); });
            left = shared_ ? CommitOnPostgres(store, left, nullptr, notice)
                           : CommitOnSqlite(store, left);
        }
    } catch (...) {
        // None of those still left was committed.
        for (Pending* pending : left) {
            pending->error = std::current_exception();
        }
    }
    const std::unique_lock lock(lock_);
    for (Pending* pending : batch) {
        if (pending->error) {
            continue;
        }
        BoardIndex& index = periods_[pending->period];
        if (pending->writes) {
            index.Put(pending->written);
        }
        pending->result = index.RankedAsWritten(pending->written);
    }
    return notice;
}

std::vector<Boards::Pending*> Boards::CommitOnSqlite(Store& store,
                                                     const std::vector<Pending*>& batch) {
    // The writer holds the database to itself until the commit: a write that finds its record
    // changed reads it again and cannot lose a second time.
    store.Transact([&](Transaction& transaction) {
        for (Pending* pending : batch) {
            while (pending->writes && !pending->error) {
                const BoardRecord& written = pending->written;
                // A record that is known is only updated, sparing the insert that would fail.
                const Rows version =
                    pending->stored
                        ? transaction.Query(sqlite::kUpdateBoardRecord,
                                            {written.score, written.subscore, written.updateMs,
                                             pending->period.first, pending->period.second,
                                             written.ownerId, pending->stored->version})
                        : transaction.Query(sqlite::kUpsertBoardRecord,
                                            {pending->period.first, pending->period.second,
                                             written.ownerId, written.score, written.subscore,
                                             written.updateMs, std::int64_t{-1}});
                if (!version.empty()) {
                    pending->written.version = version.front().Int(0);
                    break;
                }
                pending->stored = ReadRecord(transaction, *pending);
                CombineAll({pending});
            }
            if (!pending->error) {
                transaction.Execute(kSetStatistic, {pending->board->statistic,
                                                    pending->written.score, pending->userId});
            }
        }
    });
    return {};
}

std::vector<Boards::Pending*> Boards::CommitLockedOnPostgres(Store& store,
                                                             const std::vector<Pending*>& lost,
                                                             BoardNotices::Notice& notice) {
    // Without the locks, a write that lost could lose again at every try to another process that
    // writes the same record as fast as it answers: that one never reads before it writes, as it
    // knows the version that it wrote last.
    std::vector<Pending*> left;
    BoardNotices::Notice sent;
    store.Transact([&](Transaction& transaction) {
        std::vector<Pending*> trying = lost;
        // In the order of their keys, as the batches take their locks.
        std::ranges::sort(trying, {}, &Pending::Key);
        for (Pending* pending : trying) {
            pending->error = nullptr;  // of a try that the database rolled back
            pending->stored = ReadRecord(transaction, *pending, /*locked=*/true);
        }
        CombineAll(trying);
        std::erase_if(trying, [](const Pending* pending) { return bool(pending->error); });
        left = CommitOnPostgres(store, trying, &transaction, sent);
    });
    notice = sent;  // once it has committed
    return left;
}

std::vector<Boards::Pending*> Boards::CommitOnPostgres(Store& store,
                                                       const std::vector<Pending*>& batch,
                                                       Transaction* locked,
                                                       BoardNotices::Notice& sent) {
    // In the order of their keys, so that batches of several processes that share records take
    // their locks in one order.
    std::vector<Pending*> sorted = batch;
    std::ranges::sort(sorted, {}, &Pending::Key);
    ArrayText boards, expiries, owners, scores, subscores, times, expected, writes, statistics;
    for (const Pending* pending : sorted) {
        boards.AddText(pending->period.first);
        expiries.Add(pending->period.second);
        owners.AddText(pending->userId);
        scores.Add(pending->written.score);
        subscores.Add(pending->written.subscore);
        times.Add(pending->written.updateMs);
        expected.Add(pending->stored ? pending->stored->version : -1);
        writes.Add(pending->writes ? "t" : "f");
        statistics.AddText(pending->board->statistic);
    }
    std::int64_t from = 0;
    {
        const std::shared_lock lock(lock_);
        from = position_;
    }
    BoardNotices::Notice notice = notices_ ? notices_->Next() : BoardNotices::Notice{};
    const std::vector<Value> parameters{boards.Done(),     expiries.Done(),
                                        owners.Done(),     scores.Done(),
                                        subscores.Done(),  times.Done(),
                                        expected.Done(),   writes.Done(),
                                        statistics.Done(), std::string(BoardNotices::kChannel),
                                        notice.text,       from};
    const Rows rows = locked ? locked->Query(postgres::kWriteBoardBatch, parameters)
                             : store.Run(postgres::kWriteBoardBatch, parameters);
    sent = std::move(notice);
    // What the statement's snapshot saw of others' writes, and this batch's own records by key.
    TakeIn(rows);
    std::vector<bool> answered(sorted.size());
    for (const Row& row : rows) {
        if (!row.IsNull(0)) {
            continue;
        }
        const Period period{row.Text(1), row.Int(2)};
        const std::string owner = row.Text(3);
        for (size_t at = 0; at < sorted.size(); ++at) {
            if (sorted[at]->Key() == std::tie(period, owner)) {
                sorted[at]->written.version = row.Int(7);
                answered[at] = true;
            }
        }
    }
    std::vector<Pending*> lost;
    for (size_t at = 0; at < sorted.size(); ++at) {
        if (!answered[at]) {
            lost.push_back(sorted[at]);
        }
    }
    return lost;
}

std::optional<BoardRecord> Boards::ReadRecord(Transaction& transaction, const Pending& pending,
                                              bool locked) {
    constexpr std::string_view kRead =
        "SELECT score, subscore, update_ms, version FROM leaderboard_records "
        "WHERE board_id = ? AND expiry = ? AND owner_id = ?";
    const std::vector<Value> key = {pending.period.first, pending.period.second, pending.userId};
    const Rows rows = locked ? transaction.QueryLocked(kRead, key) : transaction.Query(kRead, key);
    if (rows.empty()) {
        return std::nullopt;
    }
    const Row& row = rows.front();
    return BoardRecord{pending.userId, row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
}

}  // namespace zidu::server
