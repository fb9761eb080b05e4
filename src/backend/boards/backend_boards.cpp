#include "backend/boards/backend_boards.h"

namespace zidu {

template <api::Call Request>
Task BackendBoards::Listed(Request request, BackendOutcome<BoardRecordList>& result) {
    try {
        api::BoardListing answer;
        co_await Asked(backend_.RequireClient(), std::move(request), answer);
        result.value = ListOf(answer);
        if (backend_.isDebug) {
            for (const BoardRecordRef& record : result.value.records) {
                Log::Info("{}:{}", record->ownerId, record->score);
            }
        }
    } catch (const BackendFailure& failure) {
        result.error = failure.error;
    } catch (const std::exception& error) {
        result.error = BackendError{error.what()};
    }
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
    return backend_.WriteBoard(std::move(board), score, result);
}

}  // namespace zidu
