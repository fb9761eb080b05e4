#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// One player's record on one board, as the server gives it. Score and rank are decimal text; the
// expiry is the end of the record's period as a date-time with its offset, "" on a board without
// periods. Records are shared, and told apart by identity: two reads of one record are two.
struct BoardRecord {
    std::string leaderboardId;
    std::string ownerId;
    std::string score;
    std::string subscore;
    std::string rank;
    std::string expiryTime;
};
using BoardRecordRef = std::shared_ptr<const BoardRecord>;

struct BoardRecordList {
    std::vector<BoardRecordRef> records;
    std::vector<BoardRecordRef> ownerRecords;  // of the owners asked for, wherever they rank
    // The end of the listed period, as a record gives it; known even when the period has no record.
    std::string expiryTime;
    // The server's clock as it read the listing, in Unix milliseconds; none from a server that
    // does not say.
    std::optional<std::int64_t> serverTimeMs;
};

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
