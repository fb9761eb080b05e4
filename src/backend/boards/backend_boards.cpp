/*
 * Turns board requests into backend calls and the protocol's answers into the game's own records.
 * Both reads go through Listed, which sends the request, converts the answer with ListOf and puts
 * it in the caller's result. Write sends a score and reports the one in the record that comes
 * back. Board names get the game's prefix before they are sent.
 */
#include "backend/boards/backend_boards.h"

#include "protocol/backend/boards.h"

namespace zidu {
namespace {

// Score, subscore and rank become decimal strings. Each record is an immutable shared object, so
// copies of a list share it.
std::vector<BoardRecordRef> Shared(const std::vector<api::BoardRecord>& records) {
    std::vector<BoardRecordRef> shared;
    shared.reserve(records.size());
    for (const api::BoardRecord& record : records) {
        shared.push_back(std::make_shared<const BoardRecord>(BoardRecord{
            .leaderboardId = record.leaderboardId,
            .ownerId = record.ownerId,
            .score = std::to_string(record.score),
            .subscore = std::to_string(record.subscore),
            .rank = std::to_string(record.rank),
            .expiryTime = record.expiryTime,
        }));
    }
    return shared;
}

BoardRecordList ListOf(const api::BoardListing& listing) {
    BoardRecordList list{Shared(listing.records.value), Shared(listing.ownerRecords),
                         listing.expiryTime, listing.serverTimeMs};
    // A listing without an expiry time borrows that of its first record; with no records it stays
    // empty, even if there are owner records.
    if (list.expiryTime.empty() && !list.records.empty()) {
        list.expiryTime = list.records.front()->expiryTime;
    }
    return list;
}

}  // namespace

// The request is taken by value so that the coroutine itself holds it until it is sent.
template <api::Call Request>
Task BackendBoards::Listed(Request request, BackendOutcome<BoardRecordList>& result) {
    co_await Outcome(result, [&](BoardRecordList& list) -> Task {
        api::BoardListing answer;
        co_await Asked(backend_.RequireClient(), std::move(request), answer);
        list = ListOf(answer);
        if (backend_.isDebug) {
            for (const BoardRecordRef& record : list.records) {
                Log::Info("{}:{}", record->ownerId, record->score);
            }
        }
    });
}

Task BackendBoards::List(std::string board, std::int64_t expiry, std::vector<std::string> ownerIds,
                         int limit, BackendOutcome<BoardRecordList>& result) {
    return Listed(api::ListBoardRecords{.boardId = backend_.PrefixGameId(board),
                                        .limit = limit,
                                        .expiry = expiry,
                                        .ownerIds = std::move(ownerIds)},
                  result);
}

Task BackendBoards::ListAroundPlayer(std::string board, int limit,
                                     BackendOutcome<BoardRecordList>& result) {
    return Listed(
        api::ListBoardRecordsAroundOwner{
            .boardId = backend_.PrefixGameId(board), .ownerId = backend_.UserId(), .limit = limit},
        result);
}

Task BackendBoards::Write(std::string board, int score, BackendOutcome<int>& result) {
    // Made outside the lambda because the warning at the end names the board too.
    const std::string prefixed = backend_.PrefixGameId(board);
    co_await Outcome(result, [&](int& kept) -> Task {
        // The server sets the statistic to the record's score in the write's own transaction.
        api::BoardRecord record;
        co_await Asked(backend_.RequireClient(),
                       api::WriteBoardRecord{.boardId = prefixed, .score = score}, record);
        // The record's score may not fit an int: 3000000000 fails this check and becomes an error
        // instead of a wrapped number.
        if (!std::in_range<int>(record.score)) {
            throw BackendFailure(BackendError{"The board's score is out of range"});
        }
        kept = static_cast<int>(record.score);
    });
    // The failure is only logged here and stays in result for the caller to handle.
    if (result.error) {
        Log::Warning("Failed to update leaderboard '{}': {}", prefixed, result.error->message);
    }
}

}  // namespace zidu
