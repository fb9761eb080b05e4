#include <fmt/core.h>

#include <algorithm>

#include "protocol/backend/boards.h"
#include "server/backend/boards/boards.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

const BoardDefinition& RequireBoard(const Backend& backend, const std::string& id) {
    const BoardDefinition* board =
        id.size() <= api::kMaxBoardIdBytes ? backend.boards.Find(id) : nullptr;
    if (!board) {
        throw ApiError(api::Code::kNotFound, "No such leaderboard");
    }
    return *board;
}

// The period's end as a date-time, "" without periods.
std::string ExpiryText(std::int64_t period) {
    return period == 0 ? std::string() : DateTimeText(period);
}

api::BoardRecord Answered(const BoardDefinition& board, const std::string& expiry,
                          const BoardRecord& record) {
    return {.expiryTime = expiry,
            .leaderboardId = board.id,
            .ownerId = record.ownerId,
            .rank = record.rank,
            .score = record.score,
            .subscore = record.subscore,
            .updateTime = DateTimeText(record.updateMs / 1000)};
}

std::vector<api::BoardRecord> Answered(const BoardDefinition& board, std::int64_t period,
                                       const std::vector<BoardRecord>& records) {
    const std::string expiry = ExpiryText(period);
    std::vector<api::BoardRecord> answered;
    answered.reserve(records.size());
    for (const BoardRecord& record : records) {
        answered.push_back(Answered(board, expiry, record));
    }
    return answered;
}

std::string RecordsText(const BoardDefinition& board, std::int64_t period,
                        const std::vector<BoardRecord>& records) {
    return api::Encode(Answered(board, period, records));
}

// The writer is the session's user; the score combines under the board's own operator. The
// write is answered by the worker that commits it.
api::BoardRecord WriteRecord(Backend& backend, Call& call, api::WriteBoardRecord& request) {
    const BoardDefinition& board = RequireBoard(backend, request.boardId);
    const std::int64_t period = backend.boards.PeriodOf(board, 0, call.nowMs);
    backend.boards.Write(
        backend.store, board, call.userId, request.score, request.subscore, call.nowMs,
        [&board, period, finish = call.Later()](const BoardRecord* record,
                                                std::exception_ptr error) {
            finish(error, record ? api::Encode(Answered(board, ExpiryText(period), *record))
                                 : std::string());
        });
    return {};
}

// A read that the service sent to a worker, which it gives a finish, first takes in what other
// processes have written; one on the network thread was sent there as there was nothing to take.
void CatchUpOnAWorker(Backend& backend, const Call& call) {
    if (call.finish) {
        backend.boards.CatchUp(backend.store);
    }
}

api::BoardListing ListRecords(Backend& backend, Call& call, api::ListBoardRecords& request) {
    const BoardDefinition& board = RequireBoard(backend, request.boardId);
    const std::int64_t period = backend.boards.PeriodOf(board, request.expiry, call.nowMs);
    CatchUpOnAWorker(backend, call);
    const Boards::Listing listing =
        backend.boards.Top(board, period, request.limit, request.ownerIds, call.nowMs, RecordsText);
    return {.expiryTime = ExpiryText(period),
            .ownerRecords = Answered(board, period, listing.ownerRecords),
            .records = {{}, *listing.records},
            .serverTimeMs = call.nowMs};
}

api::BoardListing ListAroundOwner(Backend& backend, Call& call,
                                  api::ListBoardRecordsAroundOwner& request) {
    const BoardDefinition& board = RequireBoard(backend, request.boardId);
    if (request.ownerId.size() > api::kMaxUserNameBytes) {
        throw ApiError(api::Code::kInvalidArgument, "No such user id");
    }
    const std::int64_t period = backend.boards.PeriodOf(board, request.expiry, call.nowMs);
    CatchUpOnAWorker(backend, call);
    return {.expiryTime = ExpiryText(period),
            .records = {Answered(board, period,
                                 backend.boards.AroundOwner(board, period, request.ownerId,
                                                            request.limit, call.nowMs)),
                        {}},
            .serverTimeMs = call.nowMs};
}

// This process holds every record in memory: a read is answered on the network thread, unless
// other processes have written since it last looked.
bool ReadUsesStore(const Backend& backend, const Call& /*call*/) { return backend.boards.Behind(); }

constexpr Route kRoutes[] = {
    RouteOf<api::WriteBoardRecord, WriteRecord>(nullptr, Always),
    RouteOf<api::ListBoardRecords, ListRecords>(ReadUsesStore),
    RouteOf<api::ListBoardRecordsAroundOwner, ListAroundOwner>(ReadUsesStore),
};

}  // namespace

std::span<const Route> BoardRoutes() { return kRoutes; }

}  // namespace zidu::server
