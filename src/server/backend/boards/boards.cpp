#include "server/backend/boards/boards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>

#include "server/backend/functions/title_data.h"
#include "server/store/postgres_sql.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// The title data's member that lists the boards.
constexpr std::string_view kBoardsKey = "Leaderboards";

constexpr std::int64_t kSecondsPerDay = 24 * 3600;

// Encoded pages kept at most; past it they are all forgotten and encoded again on their next read.
constexpr size_t kMostEncodedPages = 1024;

// A batch of writes in one statement: each array holds one value of every write. Those that
// know the version they combined with update it, the others insert; a write whose version has
// changed, or whose record exists already, leaves its record alone and is missing from the
// answer. A best score that is not beaten is only checked. The answer holds, with a null first
// column, each record that was written or checked, and then what a look at others' writes gives,
// read from the statement's snapshot. When no older transaction was at work, the look's oldest
// is the one after this statement's own, whose records it holds already. Its notice, unless its
// text is empty, goes to every listener at the commit; a CTE with a volatile function runs once,
// where it is read.
constexpr std::string_view kBatchSql = R"sql(
WITH w AS (
    SELECT board_id COLLATE "C" AS board_id, expiry, owner_id COLLATE "C" AS owner_id, score,
        subscore, update_ms, expected, writes, statistic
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
    SELECT DISTINCT ON (w.owner_id, w.statistic) w.owner_id, w.statistic, w.score
    FROM w JOIN (SELECT board_id, expiry, owner_id FROM updated
                 UNION ALL SELECT board_id, expiry, owner_id FROM inserted
                 UNION ALL SELECT board_id, expiry, owner_id FROM checked) AS done
        ON done.board_id = w.board_id AND done.expiry = w.expiry AND done.owner_id = w.owner_id
    WHERE EXISTS (SELECT 1 FROM users WHERE id = w.owner_id)
    ORDER BY w.owner_id, w.statistic, w.expiry DESC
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

// The writes on SQLite, where one process writes and `xid` is left alone, so that its index is
// not written too. Each gives the new version, or nothing when the record's version is not the
// one given: -1 for none, to the upsert.
constexpr std::string_view kSqliteUpsert =
    "INSERT INTO leaderboard_records "
    "(board_id, expiry, owner_id, score, subscore, update_ms, version) "
    "VALUES (?, ?, ?, ?, ?, ?, 1) "
    "ON CONFLICT (board_id, expiry, owner_id) DO UPDATE SET score = excluded.score, "
    "subscore = excluded.subscore, update_ms = excluded.update_ms, "
    "version = leaderboard_records.version + 1 "
    "WHERE leaderboard_records.version = ? RETURNING version";

constexpr std::string_view kSqliteUpdate =
    "UPDATE leaderboard_records SET score = ?, subscore = ?, update_ms = ?, version = version + 1 "
    "WHERE board_id = ? AND expiry = ? AND owner_id = ? AND version = ? RETURNING version";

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

struct OperatorName {
    std::string_view name;
    BoardOperator op;
};
constexpr OperatorName kOperators[] = {{"best", BoardOperator::kBest},
                                       {"incr", BoardOperator::kIncr},
                                       {"decr", BoardOperator::kDecr},
                                       {"set", BoardOperator::kSet}};

struct ResetName {
    std::string_view name;
    BoardReset reset;
};
constexpr ResetName kResets[] = {{"never", BoardReset::kNever},
                                 {"weekly", BoardReset::kWeekly},
                                 {"monthly", BoardReset::kMonthly}};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

BoardDefinition ReadDefinition(const std::string& id, const Json& settings) {
    if (!settings.is_object()) {
        throw std::runtime_error(fmt::format("The board {} must be a JSON object", id));
    }
    const std::string op = settings.value("operator", "");
    const std::string reset = settings.value("reset", "never");
    const auto* foundOp = std::ranges::find(kOperators, op, &OperatorName::name);
    const auto* foundReset = std::ranges::find(kResets, reset, &ResetName::name);
    if (foundOp == std::end(kOperators) || foundReset == std::end(kResets)) {
        throw std::runtime_error(fmt::format(
            "The board {} needs an \"operator\" of best, incr, decr or set and a \"reset\" of "
            "never, weekly or monthly",
            id));
    }
    const size_t prefix = id.find('_');
    return {id, foundOp->op, foundReset->reset,
            prefix == std::string::npos ? id : id.substr(prefix + 1)};
}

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

std::int64_t PeriodEnd(BoardReset reset, std::int64_t nowSeconds) {
    using namespace std::chrono;
    const std::int64_t day = FloorDiv(nowSeconds, kSecondsPerDay);
    switch (reset) {
        case BoardReset::kNever: return 0;
        case BoardReset::kWeekly: {
            // Day 0 of the epoch was a Thursday, three days after a Monday.
            const std::int64_t sinceMonday = (day + 3) % 7 < 0 ? (day + 3) % 7 + 7 : (day + 3) % 7;
            return (day - sinceMonday + 7) * kSecondsPerDay;
        }
        case BoardReset::kMonthly: {
            const year_month_day date{sys_days{days{day}}};
            const year_month_day next =
                year_month_day{date.year(), date.month(), std::chrono::day{1}} + months{1};
            return sys_days{next}.time_since_epoch().count() * kSecondsPerDay;
        }
    }
    return 0;
}

std::string DateTimeText(std::int64_t unixSeconds) {
    std::string text;
    AppendDateTime(text, unixSeconds);
    return text;
}

void AppendDateTime(std::string& out, std::int64_t unixSeconds) {
    using namespace std::chrono;
    const std::int64_t day = FloorDiv(unixSeconds, kSecondsPerDay);
    const std::int64_t second = unixSeconds - day * kSecondsPerDay;
    const year_month_day date{sys_days{days{day}}};
    const int year = static_cast<int>(date.year());
    if (year < 0 || year > 9999) {
        out += fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}+00:00", year,
                           static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                           second / 3600, second / 60 % 60, second % 60);
        return;
    }
    // Every record of every answer has one: written by hand, as fixed fields.
    std::array<char, 25> text{};
    const auto put = [&](size_t at, int value, int width) {
        for (int digit = width - 1; digit >= 0; --digit, value /= 10) {
            text[at + static_cast<size_t>(digit)] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    text[7] = '-';
    put(8, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    text[10] = 'T';
    put(11, static_cast<int>(second / 3600), 2);
    text[13] = ':';
    put(14, static_cast<int>(second / 60 % 60), 2);
    text[16] = ':';
    put(17, static_cast<int>(second % 60), 2);
    std::ranges::copy(std::string_view("+00:00"), text.begin() + 19);
    out.append(text.data(), text.size());
}

Boards::Boards(const TitleData& titleData, Runner toWorkers) : toWorkers_(std::move(toWorkers)) {
    const auto found = titleData.values().find(kBoardsKey);
    if (found == titleData.values().end()) {
        return;
    }
    const Json boards = Json::parse(found->get<std::string>(), nullptr, false);
    if (!boards.is_object()) {
        throw std::runtime_error(
            fmt::format("The title data's \"{}\" must map board ids to boards", kBoardsKey));
    }
    for (const auto& [id, settings] : boards.items()) {
        definitions_.push_back(ReadDefinition(id, settings));
    }
}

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
        rows = transaction.Query(
            fmt::format("SELECT now.xmin, r.board_id, r.expiry, r.owner_id, r.score, r.subscore, "
                        "r.update_ms, r.version FROM (SELECT {} AS xmin) AS now "
                        "LEFT JOIN leaderboard_records AS r ON r.xid >= ?",
                        postgres::kSnapshotOldest),
            {from});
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

const BoardDefinition* Boards::Find(std::string_view id) const {
    const auto found = std::ranges::find(definitions_, id, &BoardDefinition::id);
    return found == definitions_.end() ? nullptr : &*found;
}

std::int64_t Boards::PeriodOf(const BoardDefinition& board, std::int64_t expiry,
                              std::int64_t nowMs) const {
    if (board.reset == BoardReset::kNever) {
        return 0;
    }
    return expiry != 0 ? expiry : PeriodEnd(board.reset, FloorDiv(nowMs, 1000));
}

const BoardIndex* Boards::Index(const Period& period) const {
    const auto found = periods_.find(period);
    return found == periods_.end() ? nullptr : &found->second;
}

void Boards::Write(Store& store, const BoardDefinition& board, const std::string& userId,
                   std::int64_t score, std::int64_t subscore, std::int64_t nowMs, Written written) {
    auto pending =
        std::make_unique<Pending>(Pending{.board = &board,
                                          .period = {board.id, PeriodOf(board, 0, nowMs)},
                                          .userId = userId,
                                          .score = score,
                                          .subscore = subscore,
                                          .nowMs = nowMs,
                                          .done = std::move(written)});
    {
        const std::lock_guard lock(writing_);
        queue_.push_back(std::move(pending));
        if (gathering_ && queue_.size() >= expected_) {
            gathered_.notify_one();
        }
        if (std::exchange(committing_, true)) {
            return;  // the worker at it takes this one too
        }
    }
    toWorkers_([this, &store] { CommitQueued(store); });
}

void Boards::CommitQueued(Store& store) {
    std::unique_lock lock(writing_);
    while (!queue_.empty()) {
        // Those that the last batch answered are likely to write again at once. Waiting for them
        // a little, no longer than a commit takes, spares a commit, and a sync of the log.
        if (queue_.size() < expected_) {
            gathering_ = true;
            gathered_.wait_for(lock, std::min(lastCommit_, kMostGathering),
                               [&] { return queue_.size() >= expected_; });
            gathering_ = false;
        }
        std::vector<std::unique_ptr<Pending>> batch = NextBatch();
        expected_ = batch.size();
        lock.unlock();
        std::vector<Pending*> writes;
        writes.reserve(batch.size());
        for (const auto& pending : batch) {
            writes.push_back(pending.get());
        }
        const std::uint64_t listening = notices_ ? notices_->Listening() : 0;
        const auto started = std::chrono::steady_clock::now();
        const BoardNotices::Notice sent = Commit(store, writes);
        const auto took = std::chrono::steady_clock::now() - started;
        if (notices_) {
            auto answered =
                std::make_shared<std::vector<std::unique_ptr<Pending>>>(std::move(batch));
            notices_->AnswerWhenHeard(sent, listening, [answered] { Answer(*answered); });
        } else {
            Answer(batch);
        }
        lock.lock();
        lastCommit_ = std::chrono::duration_cast<std::chrono::microseconds>(took);
    }
    committing_ = false;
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

std::vector<std::unique_ptr<Boards::Pending>> Boards::NextBatch() {
    std::vector<std::unique_ptr<Pending>> batch;
    std::vector<std::unique_ptr<Pending>> later;
    for (auto& pending : queue_) {
        // A second write of one record waits for the next batch, so that each write combines
        // with what the one before it left.
        const bool again = std::ranges::any_of(batch, [&](const auto& taken) {
            return taken->period == pending->period && taken->userId == pending->userId;
        });
        (again || batch.size() == kMostWritesABatch ? later : batch).push_back(std::move(pending));
    }
    queue_ = std::move(later);
    return batch;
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
                        ? transaction.Query(kSqliteUpdate,
                                            {written.score, written.subscore, written.updateMs,
                                             pending->period.first, pending->period.second,
                                             written.ownerId, pending->stored->version})
                        : transaction.Query(kSqliteUpsert,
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
        std::ranges::sort(trying, [](const Pending* a, const Pending* b) {
            return std::tie(a->period, a->userId) < std::tie(b->period, b->userId);
        });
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
    std::ranges::sort(sorted, [](const Pending* a, const Pending* b) {
        return std::tie(a->period, a->userId) < std::tie(b->period, b->userId);
    });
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
    const Rows rows =
        locked ? locked->Query(kBatchSql, parameters) : store.Run(kBatchSql, parameters);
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
            if (sorted[at]->period == period && sorted[at]->userId == owner) {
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
