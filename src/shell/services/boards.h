#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/board_record.h"
#include "platform/engine/task.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// The player's records on the backend's boards, which are named without the game's prefix.
// Await each call at once: `result` is written when it ends. Nothing is retried.
class IBoards {
public:
    virtual ~IBoards() = default;

    // The top `limit` records of the period that ends at `expiry`, in Unix seconds (0: the
    // current one), and those of `ownerIds` apart.
    virtual Task List(std::string board, std::int64_t expiry, std::vector<std::string> ownerIds,
                      int limit, BackendOutcome<BoardRecordList>& result) = 0;
    // Up to `limit` records around the player's own, the player's among them; with 1, the
    // player's own or none.
    virtual Task ListAroundPlayer(std::string board, int limit,
                                  BackendOutcome<BoardRecordList>& result) = 0;
    // Writes the player's score under the board's operator; the answer is the score that the
    // board keeps after the write.
    virtual Task Write(std::string board, int score, BackendOutcome<int>& result) = 0;
};

}  // namespace zidu
