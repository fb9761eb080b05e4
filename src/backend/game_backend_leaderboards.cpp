/*
 * Fetches leaderboard records and hands them to callbacks. The public methods turn their arguments
 * into a request, with the board name prefixed by the game id, and give it to ListBoard. That
 * waits for the answer, converts it and calls onSuccess, or turns the exception into an error for
 * onError.
 */
#include "backend/game_backend.h"

namespace zidu {

// The request and callbacks are taken by value because a coroutine keeps its own copies of value
// parameters across the wait.
template <api::Call Request>
Task GameBackend::ListBoard(Request request, OnBoardRecords onSuccess, OnBoardError onError) {
    // Covers RequireClient(), which throws before Init(), and onSuccess itself: an exception from
    // that callback is also passed to onError.
    try {
        api::BoardListing answer;
        co_await Asked(RequireClient(), std::move(request), answer);
        const BoardRecordList list = ListOf(answer);
        if (isDebug) {
            for (const BoardRecordRef& record : list.records) {
                Log::Info("{}:{}", record->ownerId, record->score);
            }
        }
        // Calling an empty std::function throws, and the second handler below would then report a
        // good answer as an error.
        if (onSuccess) {
            onSuccess(list);
        }
    } catch (const BackendFailure& failure) {
        if (onError) {
            onError(failure.error);
        }
    } catch (const std::exception& error) {
        if (onError) {
            onError(BackendError{error.what()});
        }
    }
}

Task GameBackend::ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardName, int limit,
                                                         OnBoardRecords onSuccess,
                                                         OnBoardError onError) {
    // No coroutine of its own: the owner is read from the session at the moment of this call.
    return ListBoard(
        api::ListBoardRecordsAroundOwner{
            .boardId = PrefixGameId(leaderboardName), .ownerId = UserId(), .limit = limit},
        std::move(onSuccess), std::move(onError));
}

Task GameBackend::ListLeaderboardRecordsAsync(std::string leaderboardName,
                                              std::vector<std::string> ownerId, int limit,
                                              OnBoardRecords onSuccess, OnBoardError onError) {
    // Without an expiry from the caller, 0 is sent.
    return ListLeaderboardRecordsAsync(std::move(leaderboardName), 0, std::move(ownerId), limit,
                                       std::move(onSuccess), std::move(onError));
}

Task GameBackend::ListLeaderboardRecordsAsync(std::string leaderboardName,
                                              std::int64_t leaderboardExpiry,
                                              std::vector<std::string> ownerId, int limit,
                                              OnBoardRecords onSuccess, OnBoardError onError) {
    return ListBoard(api::ListBoardRecords{.boardId = PrefixGameId(leaderboardName),
                                           .limit = limit,
                                           .expiry = leaderboardExpiry,
                                           .ownerIds = std::move(ownerId)},
                     std::move(onSuccess), std::move(onError));
}

}  // namespace zidu
