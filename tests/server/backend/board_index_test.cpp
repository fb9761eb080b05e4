#include "server/backend/boards/board_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace zidu::server {
namespace {

// What an encoded first page shows of each record.
std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> Shown(const BoardIndex& index) {
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> shown;
    for (const BoardRecord& record : index.Page(1, BoardIndex::kWatchedRanks)) {
        shown.emplace_back(record.ownerId, record.score, record.updateMs);
    }
    return shown;
}

// A first page kept while the top version stands must still be the true one: every write that
// changes it moves the version, above and below the watched ranks, ties and new owners among
// them. Writes far below leave it be, or a busy board would encode its page at every read.
TEST(BoardIndexTest, TheTopVersionMovesExactlyWhenTheFirstPageChanges) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    BoardIndex index;
    std::map<std::string, std::int64_t> versions;
    constexpr int kOwners = 400;
    int unchanged = 0;
    for (int write = 0; write < 5000; ++write) {
        const std::string owner = "owner-" + std::to_string(random() % kOwners);
        const auto before = Shown(index);
        const std::uint64_t version = index.topVersion();
        // Scores cluster so that ties are common.
        index.Put({owner, static_cast<std::int64_t>(random() % 300), 0, write, ++versions[owner]});
        const bool pageChanged = Shown(index) != before;
        ASSERT_EQ(index.topVersion() != version, pageChanged) << "write " << write;
        unchanged += pageChanged ? 0 : 1;
    }
    EXPECT_GT(unchanged, 1000);  // most writes land below the first page
    // An older write of a record changes nothing, the version neither.
    const std::uint64_t version = index.topVersion();
    index.Put({"owner-1", 1'000'000, 0, 0, 0});
    EXPECT_EQ(index.topVersion(), version);
}

// A write's answer keeps its own score, ranked among the others, though a later write of the
// record, above or below it, is in the index already.
TEST(BoardIndexTest, ARecordAsWrittenIsRankedAmongTheOthersOnly) {
    BoardIndex index;
    for (const auto& [owner, score] : {std::pair{"a", 30}, {"b", 20}, {"c", 10}}) {
        index.Put({owner, score, 0, 0, 1});
    }
    const BoardRecord written{"b", 20, 0, 0, 1};
    std::int64_t version = 1;
    for (const std::int64_t later : {40, 25, 20, 15, 5}) {
        index.Put({"b", later, 0, 0, ++version});
        ASSERT_EQ(index.Find("b")->score, later);
        EXPECT_EQ(index.RankedAsWritten(written).rank, 2) << "later score " << later;
        EXPECT_EQ(index.RankedAsWritten(written).score, 20);
    }
    EXPECT_EQ(index.RankedAsWritten({"b", 35, 0, 0, 1}).rank, 1);
    EXPECT_EQ(index.RankedAsWritten({"b", 1, 0, 0, 1}).rank, 3);
}

}  // namespace
}  // namespace zidu::server
