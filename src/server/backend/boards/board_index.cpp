/*
 * Keeps a map that owns the records and a tree of keys pointing into it, from which ranks are
 * counted. A write changes both together: each key must carry the score of its owner's stored
 * record, or later look-ups in the tree would miss it. Reads return copies with the rank filled
 * in.
 */
#include "server/backend/boards/board_index.h"

namespace zidu::server {

void BoardIndex::Put(const BoardRecord& record) {
    const auto watched = [&](const Key& key) {
        return static_cast<std::int64_t>(order_.order_of_key(key)) < kWatchedRanks;
    };
    const auto [at, added] = owners_.try_emplace(record.ownerId, record);
    // The first ranks change only when the record leaves them or enters them.
    bool top = false;
    if (!added) {
        // An equal version is ignored too, so taking in the same write twice changes nothing.
        if (at->second.version >= record.version) {
            return;
        }
        // Built before the record is overwritten, since the tree finds the key by its old score.
        const Key old{at->second.score, &*at};
        top = watched(old);
        order_.erase(old);
        at->second = record;
    }
    const Key key{record.score, &*at};
    order_.insert(key);
    if (top || watched(key)) {
        ++topVersion_;
    }
}

BoardRecord BoardIndex::Ranked(const BoardRecord& record, std::int64_t rank) const {
    BoardRecord ranked = record;
    ranked.rank = rank;
    return ranked;
}

std::optional<BoardRecord> BoardIndex::Find(const std::string& ownerId) const {
    const auto found = owners_.find(ownerId);
    if (found == owners_.end()) {
        return std::nullopt;
    }
    const auto before =
        static_cast<std::int64_t>(order_.order_of_key(Key{found->second.score, &*found}));
    return Ranked(found->second, before + 1);
}

BoardRecord BoardIndex::RankedAsWritten(const BoardRecord& record) const {
    const auto& owner = *owners_.find(record.ownerId);
    // If the owner now holds 90, wrote 70, and others hold 80 and 60, two keys precede 70; without
    // the owner's own, the rank is 2.
    const Key written{record.score, &owner};
    auto before = static_cast<std::int64_t>(order_.order_of_key(written));
    // The owner's own key is counted among those before when it holds a higher score.
    if (Before()(Key{owner.second.score, &owner}, written)) {
        --before;
    }
    return Ranked(record, before + 1);
}

std::vector<BoardRecord> BoardIndex::Page(std::int64_t first, std::int64_t count) const {
    std::vector<BoardRecord> page;
    if (first < 1 || count < 1 || first > size()) {
        return page;
    }
    // The tree counts positions from 0, ranks from 1.
    auto at = order_.find_by_order(static_cast<size_t>(first - 1));
    for (std::int64_t rank = first; at != order_.end() && rank < first + count; ++rank, ++at) {
        page.push_back(Ranked(at->owner->second, rank));
    }
    return page;
}

}  // namespace zidu::server
