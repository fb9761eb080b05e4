#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zidu::server {

// One player's record in one period of a board, as the index keeps it.
struct BoardRecord {
    std::string ownerId;
    std::int64_t score = 0;
    std::int64_t subscore = 0;
    std::int64_t updateMs = 0;
    std::int64_t version = 0;  // counts the record's writes
    std::int64_t rank = 0;     // 1-based, filled in when the record is read
};

// The records of one period of one board in rank order: the higher score first, and among equal
// scores the lower owner id, an order that never changes between two reads. A rank costs a
// logarithm: the tree keeps the size of every subtree.
class BoardIndex {
public:
    BoardIndex() = default;
    // The tree points into the owners' map: a copy would point into the original's.
    BoardIndex(const BoardIndex&) = delete;
    BoardIndex& operator=(const BoardIndex&) = delete;
    BoardIndex(BoardIndex&&) = default;
    BoardIndex& operator=(BoardIndex&&) = default;

    // Adds the record or replaces the owner's, unless the owner's is as new already.
    void Put(const BoardRecord& record);

    std::optional<BoardRecord> Find(const std::string& ownerId) const;
    // The owner's record as one write left it, ranked where its score stands among the others'
    // records now: the index may hold a later write of it already, taken in from another process.
    // The owner has a record here.
    BoardRecord RankedAsWritten(const BoardRecord& record) const;
    // The records from rank `first` (1-based), at most `count` of them.
    std::vector<BoardRecord> Page(std::int64_t first, std::int64_t count) const;
    std::int64_t size() const { return static_cast<std::int64_t>(owners_.size()); }
    // Changes whenever a record among the first `kWatchedRanks` comes, goes or changes, so that a
    // first page encoded once is known to be still true.
    std::uint64_t topVersion() const { return topVersion_; }

    static constexpr std::int64_t kWatchedRanks = 100;

private:
    using Owners = std::unordered_map<std::string, BoardRecord>;
    // The owner's entry, whose node stays where it is while the map grows: a key of the tree
    // copies no id, and a page finds its records without a look-up. The score is the one that
    // the record had when the key went in.
    struct Key {
        std::int64_t score;
        const Owners::value_type* owner;
    };
    struct Before {
        bool operator()(const Key& a, const Key& b) const {
            return a.score != b.score ? a.score > b.score : a.owner->first < b.owner->first;
        }
    };
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

    BoardRecord Ranked(const BoardRecord& record, std::int64_t rank) const;

    Tree order_;
    Owners owners_;
    std::uint64_t topVersion_ = 0;
};

}  // namespace zidu::server
