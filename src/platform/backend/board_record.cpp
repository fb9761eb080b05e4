/*
 * Copies a board listing from the protocol's types into shared, constant records, writing score,
 * subscore and rank as decimal text.
 */
#include "platform/backend/board_record.h"

namespace zidu {
namespace {

// Each entry becomes a new object, so a player who is in both lists gets two records with
// different pointers.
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

}  // namespace

BoardRecordList ListOf(const api::BoardListing& listing) {
    BoardRecordList list{Shared(listing.records.value), Shared(listing.ownerRecords),
                         listing.expiryTime, listing.serverTimeMs};
    // The listing's own expiry wins; the first record's stands in only when that one is empty.
    if (list.expiryTime.empty() && !list.records.empty()) {
        list.expiryTime = list.records.front()->expiryTime;
    }
    return list;
}

}  // namespace zidu
