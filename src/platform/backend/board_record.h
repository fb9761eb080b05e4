#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/boards.h"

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

BoardRecordList ListOf(const api::BoardListing& listing);

}  // namespace zidu
