#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/contract.h"

// The boards: a player's record written under the board's operator, and the records read back.
namespace zidu::api {

inline constexpr Bound kBoardScores{-kMaxBoardScore, kMaxBoardScore};
// A period's end in Unix seconds, whose milliseconds fit too.
inline constexpr Bound kBoardExpiries{0, kMaxWholeNumber / 1000};

// Score, subscore and rank go as decimal text. The expiry is the end of the record's period as a
// date-time with its offset, "" on a board without periods.
struct BoardRecord {
    std::string expiryTime;
    std::string leaderboardId;
    std::string ownerId;
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::int64_t subscore = 0;
    std::string updateTime;
};
inline auto LayoutOf(BoardRecord& m) {
    return Layout(Member("expiry_time", m.expiryTime), Member("leaderboard_id", m.leaderboardId),
                  Member("owner_id", m.ownerId), DecimalMember("rank", m.rank),
                  DecimalMember("score", m.score), DecimalMember("subscore", m.subscore, false),
                  OptionalMember("update_time", m.updateTime));
}

// A listing names its period's end even when nobody has a record in it yet, and the server's
// time, in Unix milliseconds, so that a device whose clock is wrong counts down to that end all
// the same.
struct BoardListing {
    std::string expiryTime;
    std::vector<BoardRecord> ownerRecords;  // of the owners asked for, wherever they rank
    Encoded<std::vector<BoardRecord>> records;
    std::optional<std::int64_t> serverTimeMs;
};
inline auto LayoutOf(BoardListing& m) {
    return Layout(OptionalMember("expiry_time", m.expiryTime),
                  OptionalMember("owner_records", m.ownerRecords), Member("records", m.records),
                  OptionalMember("server_time_ms", m.serverTimeMs));
}

// The writer is the session's user; the answer is the record as the write left it.
struct WriteBoardRecord {
    static constexpr Declared kCall{Method::kPost, "/v1/leaderboard/{}"};
    using Answer = BoardRecord;
    std::string boardId;
    std::int64_t score = 0;
    std::int64_t subscore = 0;
};
inline auto LayoutOf(WriteBoardRecord& m) {
    return Layout(Segment("board", m.boardId), Member("score", m.score, kBoardScores),
                  OptionalMember("subscore", m.subscore, kBoardScores));
}

// The top records of the period that ends at `expiry`, in Unix seconds (0: the current one), and
// those of `ownerIds` apart.
struct ListBoardRecords {
    static constexpr Declared kCall{Method::kGet, "/v1/leaderboard/{}"};
    using Answer = BoardListing;
    std::string boardId;
    std::int64_t limit = 10;
    std::int64_t expiry = 0;
    std::vector<std::string> ownerIds;
};
inline auto LayoutOf(ListBoardRecords& m) {
    return Layout(
        Segment("board", m.boardId), Parameter("limit", m.limit, {1, kMaxBoardRecordsPerRead}),
        Parameter("expiry", m.expiry, kBoardExpiries),
        Parameter("owner_ids", m.ownerIds, UpTo(kMaxBoardRecordsPerRead), UpTo(kMaxUserNameBytes)));
}

// Up to `limit` records around the owner's, the owner's among them.
struct ListBoardRecordsAroundOwner {
    static constexpr Declared kCall{Method::kGet, "/v1/leaderboard/{}/owner/{}"};
    using Answer = BoardListing;
    std::string boardId;
    std::string ownerId;
    std::int64_t limit = 10;
    std::int64_t expiry = 0;
};
inline auto LayoutOf(ListBoardRecordsAroundOwner& m) {
    return Layout(Segment("board", m.boardId), Segment("owner", m.ownerId),
                  Parameter("limit", m.limit, {1, kMaxBoardRecordsPerRead}),
                  Parameter("expiry", m.expiry, kBoardExpiries));
}

}  // namespace zidu::api
