#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "server/backend/boards/boards.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

const BoardDefinition& RequireBoard(const Backend& backend, const Call& call) {
    const std::string& id = call.captures.at(0);
    const BoardDefinition* board =
        id.size() <= api::kMaxBoardIdBytes ? backend.boards.Find(id) : nullptr;
    if (!board) {
        throw ApiError(api::Code::kNotFound, "No such leaderboard");
    }
    return *board;
}

std::int64_t Limit(const Call& call) {
    return QueryNumber(call, "limit", 10, 1, api::kMaxBoardRecordsPerRead);
}

std::int64_t Expiry(const Call& call) {
    return QueryNumber(call, "expiry", 0, 0, api::kMaxWholeNumber / 1000);
}

// Appends `text` as a JSON string. Ids are plain ASCII as a rule; anything else goes through the
// full encoder, which also replaces what is not UTF-8.
void AppendString(std::string& out, std::string_view text) {
    const bool plain = std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// The period's end as a date-time, "" without periods.
std::string ExpiryText(std::int64_t period) {
    return period == 0 ? std::string() : DateTimeText(period);
}

void AppendNumber(std::string& out, std::int64_t number) {
    std::array<char, 20> digits{};  // the most that an int64 takes, its sign too
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

// About what a record takes.
constexpr size_t kRecordBytes = 200;

// Score and rank go as decimal text. The members are in the order of their names, as a document
// would write them.
void AppendRecord(std::string& out, const BoardDefinition& board, std::string_view expiry,
                  const BoardRecord& record) {
    out += R"({"expiry_time":)";
    AppendString(out, expiry);
    out += R"(,"leaderboard_id":)";
    AppendString(out, board.id);
    out += R"(,"owner_id":)";
    AppendString(out, record.ownerId);
    out += R"(,"rank":")";
    AppendNumber(out, record.rank);
    out += R"(","score":")";
    AppendNumber(out, record.score);
    out += R"(","subscore":")";
    AppendNumber(out, record.subscore);
    out += R"(","update_time":")";
    AppendDateTime(out, record.updateMs / 1000);
    out += R"("})";
}

void AppendRecords(std::string& out, const BoardDefinition& board, std::int64_t period,
                   const std::vector<BoardRecord>& records) {
    const std::string expiry = ExpiryText(period);
    out += '[';
    for (const BoardRecord& record : records) {
        if (&record != &records.front()) {
            out += ',';
        }
        AppendRecord(out, board, expiry, record);
    }
    out += ']';
}

std::string RecordsText(const BoardDefinition& board, std::int64_t period,
                        const std::vector<BoardRecord>& records) {
    std::string out;
    out.reserve(2 + records.size() * kRecordBytes);
    AppendRecords(out, board, period, records);
    return out;
}

// {"expiry_time": ..., "owner_records": [...], "records": [...], "server_time_ms": ...}, the
// records already encoded. The listing names its period's end even when nobody has a record in it
// yet, and the server's time beside it, so that a device whose clock is wrong counts down to that
// end all the same.
std::string ListingText(const BoardDefinition& board, std::int64_t period, std::int64_t nowMs,
                        const std::vector<BoardRecord>& owners, std::string_view records) {
    std::string out;
    out.reserve(records.size() + 256 * (owners.size() + 1));
    out += R"({"expiry_time":)";
    AppendString(out, ExpiryText(period));
    out += R"(,"owner_records":)";
    AppendRecords(out, board, period, owners);
    out += R"(,"records":)";
    out += records;
    out += R"(,"server_time_ms":)";
    AppendNumber(out, nowMs);
    out += '}';
    return out;
}

// The score and the subscore of a write. The usual body is read without building a document;
// any other goes through the document, and is refused as it says.
std::pair<std::int64_t, std::int64_t> WrittenScores(const Call& call) {
    constexpr std::string_view kNames[] = {"score", "subscore"};
    std::optional<std::int64_t> values[std::size(kNames)];
    const auto fits = [](std::optional<std::int64_t> value) {
        return !value || std::abs(*value) <= api::kMaxBoardScore;
    };
    if (ReadWholeNumbers(call.request.body, kNames, values) && values[0] && fits(values[0]) &&
        fits(values[1])) {
        return {*values[0], values[1].value_or(0)};
    }
    const Json body = call.Body();
    const std::int64_t score = IntField(body, "score", -api::kMaxBoardScore, api::kMaxBoardScore);
    const std::int64_t subscore =
        body.contains("subscore")
            ? IntField(body, "subscore", -api::kMaxBoardScore, api::kMaxBoardScore)
            : 0;
    return {score, subscore};
}

// The writer is the session's user; the score combines under the board's own operator. The
// write is answered by the worker that commits it.
void WriteRecord(Backend& backend, std::shared_ptr<Call> call, Finish finish) {
    const BoardDefinition& board = RequireBoard(backend, *call);
    const auto [score, subscore] = WrittenScores(*call);
    const std::int64_t period = backend.boards.PeriodOf(board, 0, call->nowMs);
    backend.boards.Write(backend.store, board, call->userId, score, subscore, call->nowMs,
                         [&board, period, finish = std::move(finish)](const BoardRecord* record,
                                                                      std::exception_ptr error) {
                             if (!record) {
                                 finish(error, {});
                                 return;
                             }
                             std::string out;
                             out.reserve(kRecordBytes);
                             AppendRecord(out, board, ExpiryText(period), *record);
                             finish(nullptr, std::move(out));
                         });
}

std::vector<std::string> OwnerIds(const Call& call) {
    std::vector<std::string> ids;
    const auto found = call.request.query.find("owner_ids");
    if (found == call.request.query.end()) {
        return ids;
    }
    std::string_view rest = found->second;
    while (!rest.empty()) {
        const size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view id = rest.substr(0, comma);
        if (id.size() > api::kMaxUserNameBytes || std::ssize(ids) == api::kMaxBoardRecordsPerRead) {
            throw ApiError(
                api::Code::kInvalidArgument,
                fmt::format("\"owner_ids\" lists up to {} user ids", api::kMaxBoardRecordsPerRead));
        }
        if (!id.empty()) {
            ids.emplace_back(id);
        }
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return ids;
}

// A read that the service sent to a worker, which it gives a finish, first takes in what other
// processes have written; one on the network thread was sent there as there was nothing to take.
void CatchUpOnAWorker(Backend& backend, const Call& call) {
    if (call.finish) {
        backend.boards.CatchUp(backend.store);
    }
}

std::string ListRecords(Backend& backend, Call& call) {
    const BoardDefinition& board = RequireBoard(backend, call);
    const std::int64_t period = backend.boards.PeriodOf(board, Expiry(call), call.nowMs);
    CatchUpOnAWorker(backend, call);
    const Boards::Listing listing =
        backend.boards.Top(board, period, Limit(call), OwnerIds(call), call.nowMs, RecordsText);
    return ListingText(board, period, call.nowMs, listing.ownerRecords, *listing.records);
}

std::string ListAroundOwner(Backend& backend, Call& call) {
    const BoardDefinition& board = RequireBoard(backend, call);
    const std::string& owner = call.captures.at(1);
    if (owner.size() > api::kMaxUserNameBytes) {
        throw ApiError(api::Code::kInvalidArgument, "No such user id");
    }
    const std::int64_t period = backend.boards.PeriodOf(board, Expiry(call), call.nowMs);
    CatchUpOnAWorker(backend, call);
    return ListingText(
        board, period, call.nowMs, {},
        RecordsText(board, period,
                    backend.boards.AroundOwner(board, period, owner, Limit(call), call.nowMs)));
}

// This process holds every record in memory: a read is answered on the network thread, unless
// other processes have written since it last looked.
bool ReadUsesStore(const Backend& backend, const Call& /*call*/) { return backend.boards.Behind(); }

constexpr Route kRoutes[] = {
    {"POST", "/v1/leaderboard/{}", true, nullptr, nullptr, nullptr, WriteRecord},
    {"GET", "/v1/leaderboard/{}", true, nullptr, ReadUsesStore, ListRecords},
    {"GET", "/v1/leaderboard/{}/owner/{}", true, nullptr, ReadUsesStore, ListAroundOwner},
};

}  // namespace

std::span<const Route> BoardRoutes() { return kRoutes; }

}  // namespace zidu::server
