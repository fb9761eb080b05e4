/*
 * Serves the shell's board requests from the game's backend. The methods return a Task and write
 * the outcome into the caller's `result`, so that object must live until the Task has finished.
 */
#pragma once

#include "backend/game_backend.h"
#include "shell/services/boards.h"
#include "shell/zidu_app.h"

namespace zidu {

// The boards on the game's backend, asked with the backend's typed calls.
class BackendBoards final : public Registered<IBoards> {
public:
    explicit BackendBoards(GameBackend& backend) : backend_(backend) {}

    Task List(std::string board, std::int64_t expiry, std::vector<std::string> ownerIds, int limit,
              BackendOutcome<BoardRecordList>& result) override;
    Task ListAroundPlayer(std::string board, int limit,
                          BackendOutcome<BoardRecordList>& result) override;
    Task Write(std::string board, int score, BackendOutcome<int>& result) override;

private:
    template <api::Call Request>
    Task Listed(Request request, BackendOutcome<BoardRecordList>& result);

    // Held by reference and not owned: the GameBackend must outlive this object.
    GameBackend& backend_;
};

}  // namespace zidu
