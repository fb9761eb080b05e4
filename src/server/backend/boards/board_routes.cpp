#include <fmt/core.h>

#include <charconv>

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
    return QueryNumber(call, "expiry", 0, 0, std::numeric_limits<std::int64_t>::max() / 1000);
}

// Score and rank go as decimal text, the period's end as a date-time, "" without periods.
Json RecordJson(const BoardDefinition& board, std::int64_t period, const BoardRecord& record) {
    return {{"leaderboard_id", board.id},
            {"owner_id", record.ownerId},
            {"score", std::to_string(record.score)},
            {"subscore", std::to_string(record.subscore)},
            {"rank", std::to_string(record.rank)},
            {"expiry_time", period == 0 ? std::string() : DateTimeText(period)},
            {"update_time", DateTimeText(record.updateMs / 1000)}};
}

Json RecordsJson(const BoardDefinition& board, std::int64_t period,
                 const std::vector<BoardRecord>& records) {
    Json list = Json::array();
    for (const BoardRecord& record : records) {
        list.push_back(RecordJson(board, period, record));
    }
    return list;
}

// The writer is the session's user; the score combines under the board's own operator.
Json WriteRecord(Backend& backend, Call& call) {
    const BoardDefinition& board = RequireBoard(backend, call);
    const Json body = call.Body();
    const std::int64_t score = IntField(body, "score", -api::kMaxBoardScore, api::kMaxBoardScore);
    const std::int64_t subscore =
        body.contains("subscore")
            ? IntField(body, "subscore", -api::kMaxBoardScore, api::kMaxBoardScore)
            : 0;
    const BoardRecord record =
        backend.boards.Write(backend.store, board, call.userId, score, subscore, call.nowMs);
    return RecordJson(board, backend.boards.PeriodOf(board, 0, call.nowMs), record);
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

Json ListRecords(Backend& backend, Call& call) {
    const BoardDefinition& board = RequireBoard(backend, call);
    const std::int64_t period = backend.boards.PeriodOf(board, Expiry(call), call.nowMs);
    const Boards::Listing listing =
        backend.boards.Top(backend.store, board, period, Limit(call), OwnerIds(call), call.nowMs);
    return {{"records", RecordsJson(board, period, listing.records)},
            {"owner_records", RecordsJson(board, period, listing.ownerRecords)}};
}

Json ListAroundOwner(Backend& backend, Call& call) {
    const BoardDefinition& board = RequireBoard(backend, call);
    const std::string& owner = call.captures.at(1);
    if (owner.size() > api::kMaxUserNameBytes) {
        throw ApiError(api::Code::kInvalidArgument, "No such user id");
    }
    const std::int64_t period = backend.boards.PeriodOf(board, Expiry(call), call.nowMs);
    return {{"records", RecordsJson(board, period,
                                    backend.boards.AroundOwner(backend.store, board, period, owner,
                                                               Limit(call), call.nowMs))},
            {"owner_records", Json::array()}};
}

constexpr Route kRoutes[] = {
    {"POST", "/v1/leaderboard/{}", true, WriteRecord},
    {"GET", "/v1/leaderboard/{}", true, ListRecords},
    {"GET", "/v1/leaderboard/{}/owner/{}", true, ListAroundOwner},
};

}  // namespace

std::span<const Route> BoardRoutes() { return kRoutes; }

}  // namespace zidu::server
