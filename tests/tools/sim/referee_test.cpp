#include "sim/referee/referee.h"

#include <gmock/gmock.h>

#include <numeric>

#include "sim/referee/cards.h"
#include "sim/referee/table.h"

namespace zidu::sim::referee {
namespace {

using testing::HasSubstr;
using testing::Optional;

std::string List(const std::vector<int>& cards) {
    std::string text;
    for (const int card : cards) {
        text += (text.empty() ? "" : ",") + std::to_string(card);
    }
    return text;
}

std::vector<int> CardsFrom(int first, int count) {
    std::vector<int> cards(count);
    std::iota(cards.begin(), cards.end(), first);
    return cards;
}

// A room's writes, frame by frame, of a hand in which seat 1 is hakem and holds the hearts, seat 2
// the spades, seat 3 the diamonds and seat 4 the clubs.
class RefereeTest : public testing::Test {
protected:
    // By a member whom the room does not name, unless `writer` does.
    std::optional<std::string> Write(std::initializer_list<PropertyTable::Entry> writes,
                                     Seconds time = {}, std::string_view writer = {}) {
        const PropertyTable& frame = frames.emplace_back(writes);
        room.Merge(frame);
        return table->Take(frame, time, writer);
    }

    // The whole room written again, as a restored match writes it, with `changes` in it.
    std::optional<std::string> Restore(std::initializer_list<PropertyTable::Entry> changes) {
        PropertyTable restored = room;
        restored.Merge(PropertyTable(changes));
        return table->Take(restored);
    }

    void Start() {
        ASSERT_EQ(
            Write({{"1", "true"}, {"4", "1"}, {"30", "0"}, {"31", "0"}, {"32", "0"}, {"33", "0"}}),
            std::nullopt);
        ASSERT_EQ(Write({{"10", List(CardsFrom(1, kDeck))}}), std::nullopt);
        ASSERT_EQ(Write({{"5", "1"}, {"7", "true"}}), std::nullopt);
    }

    void Draw() {
        std::vector<int> rest = CardsFrom(6, kDeck - kHakemCards);
        ASSERT_EQ(Write({{"11", List(CardsFrom(1, kHakemCards))},
                         {"12", ""},
                         {"13", ""},
                         {"14", ""},
                         {"10", List(rest)}}),
                  std::nullopt);
    }

    void NameTrumpAndDeal(int trump = 0) {
        ASSERT_EQ(Write({{"7", "false"}, {"6", std::to_string(trump)}, {"15", "true"}}),
                  std::nullopt);
        ASSERT_EQ(Write({{"11", List(CardsFrom(1, kRanks))},
                         {"12", List(CardsFrom(14, kRanks))},
                         {"13", List(CardsFrom(27, kRanks))},
                         {"14", List(CardsFrom(40, kRanks))},
                         {"10", ""}}),
                  std::nullopt);
    }

    // With trump 0, the spades: seat 2 ruffs the first trick and leads the other six, and the
    // last card's write brings the three points of a sweep against the hakem.
    void SweepTheHand() {
        for (const auto& [slot, card] :
             {std::pair{"16", "13"}, {"17", "14"}, {"18", "27"}, {"19", "40"}}) {
            ASSERT_EQ(Write({{slot, card}}), std::nullopt);
        }
        for (int trick = 1; trick < kTricksToWin; ++trick) {
            ASSERT_EQ(Write({{"17", std::to_string(14 + trick)}}), std::nullopt);
            ASSERT_EQ(Write({{"18", std::to_string(27 + trick)}}), std::nullopt);
            ASSERT_EQ(Write({{"19", std::to_string(40 + trick)}}), std::nullopt);
            if (trick < kTricksToWin - 1) {
                ASSERT_EQ(Write({{"16", std::to_string(trick)}}), std::nullopt);
            }
        }
        ASSERT_EQ(Write({{"16", "6"}, {"33", "3"}}), std::nullopt);
    }

    // To one hand point.
    std::optional<Table> table{std::in_place, 1};
    std::vector<PropertyTable> frames;  // as written
    PropertyTable room;                 // as the writes have left it
};

TEST_F(RefereeTest, TheTrumpWaitsForTheHakemsFiveAndComesOnce) {
    Start();
    EXPECT_THAT(Write({{"7", "false"}, {"6", "1"}}), Optional(HasSubstr("five cards")));

    table.emplace(1);
    Start();
    Draw();
    NameTrumpAndDeal();
    EXPECT_THAT(Write({{"7", "false"}, {"6", "3"}}), Optional(HasSubstr("already named")));
}

TEST_F(RefereeTest, EachCardIsTheDueSeatsAndFollowsSuit) {
    Start();
    Draw();
    NameTrumpAndDeal();
    EXPECT_THAT(Write({{"17", "14"}}), Optional(HasSubstr("seat 1 was to play")));
    EXPECT_EQ(Write({{"16", "1"}}), std::nullopt);
    EXPECT_THAT(Write({{"17", "2"}}), Optional(HasSubstr("does not hold")));

    table.emplace(1);
    Start();
    Draw();
    // Seat 2 holds a heart beside its spades, and must play it on a heart.
    ASSERT_EQ(Write({{"7", "false"}, {"6", "0"}}), std::nullopt);
    ASSERT_EQ(Write({{"11", "1,2,3,4,5,7,8,9,10,11,12,13,14"},
                     {"12", "6,15,16,17,18,19,20,21,22,23,24,25,26"},
                     {"13", List(CardsFrom(27, kRanks))},
                     {"14", List(CardsFrom(40, kRanks))},
                     {"10", ""}}),
              std::nullopt);
    ASSERT_EQ(Write({{"16", "2"}}), std::nullopt);
    EXPECT_THAT(Write({{"17", "15"}}), Optional(HasSubstr("led suit")));
}

// The turn written may be any seat that was due in its frame, which may hold the card that moved
// the turn on; after a trick it is the taker's.
TEST_F(RefereeTest, TheTurnGoesToTheSeatDue) {
    Start();
    Draw();
    NameTrumpAndDeal();
    EXPECT_THAT(Write({{"25", "2"}}), Optional(HasSubstr("seat 1 was to play")));
    EXPECT_EQ(Write({{"25", "2"}, {"16", "13"}}), std::nullopt);
    EXPECT_THAT(Write({{"25", "3"}}), Optional(HasSubstr("seat 2 was to play")));
    for (const auto& [slot, card] : {std::pair{"17", "14"}, {"18", "27"}, {"19", "40"}}) {
        ASSERT_EQ(Write({{slot, card}}), std::nullopt);
    }
    EXPECT_THAT(Write({{"25", "1"}}), Optional(HasSubstr("seat 2 was to play")));
    EXPECT_EQ(Write({{"25", "2"}}), std::nullopt);
}

// The first hakem is the one drawn at the start; the hand's counts and the next hakem follow from
// its cards: seat 2 swept the hakem's team, and so becomes hakem. That hand decided the match.
TEST_F(RefereeTest, TheHakemAndTheCountsFollowTheDrawAndTheHand) {
    ASSERT_EQ(Write({{"1", "true"}, {"4", "3"}}), std::nullopt);
    ASSERT_EQ(Write({{"10", List(CardsFrom(1, kDeck))}}), std::nullopt);
    EXPECT_THAT(Write({{"5", "1"}, {"7", "true"}}),
                Optional(HasSubstr("seat 1 was made hakem where the rules make it seat 3")));

    table.emplace(1);
    Start();
    Draw();
    NameTrumpAndDeal();
    SweepTheHand();
    const std::string deck = List(CardsFrom(1, kDeck));
    const struct {
        std::string_view key;
        std::string_view value;
        std::string_view fault;  // none when empty
    } writes[]{
        {"35", "7", ""},
        {"35", "6", "the hand's tricks"},
        {"34", "1", ""},
        {"34", "0", "the hands were written"},
        {"4", "2", ""},
        {"4", "1", "the rules give seat 2"},
        {"10", deck, "after the match was decided"},
    };
    for (const auto& [key, value, fault] : writes) {
        const auto found = Write({{std::string(key), std::string(value)}});
        if (fault.empty()) {
            EXPECT_EQ(found, std::nullopt) << key << " " << value;
        } else {
            EXPECT_THAT(found, Optional(HasSubstr(std::string(fault)))) << key << " " << value;
        }
    }
}

// Seat 1 is u1's, and its time to name the trump, or to play, begins at 10 s; u2 may move for it
// only while a bot has the seat, or once that time is out.
TEST_F(RefereeTest, AnotherMovesForASeatOnlyForItsBotOrOnceItsTimeIsOut) {
    const struct {
        std::string_view writer;
        Seconds into;  // the seat's time
        std::string_view bots;
        bool allowed;
    } cases[]{
        {"u1", 2s, "0,0,0,0", true},
        {"u2", 2s, "0,0,0,0", false},
        {"u2", 2s, "1,0,0,0", true},
        {"u2", 17s, "0,0,0,0", true},
    };
    for (const auto& each : cases) {
        for (const bool trump : {true, false}) {
            table.emplace(1);
            Start();
            ASSERT_EQ(Write({{"2", "u1*u3"}, {"3", "u2*u4"}, {"38", std::string(each.bots)}}),
                      std::nullopt);
            Draw();
            if (!trump) {
                NameTrumpAndDeal();
            }
            ASSERT_EQ(Write({{trump ? "8" : "26", "100.000"}}, 10s, "u2"), std::nullopt);
            const auto found =
                trump ? Write({{"7", "false"}, {"6", "0"}}, 10s + each.into, each.writer)
                      : Write({{"16", "1"}}, 10.5s + each.into, each.writer);
            if (each.allowed) {
                EXPECT_EQ(found, std::nullopt) << each.writer << " " << each.bots;
            } else {
                EXPECT_THAT(found, Optional(HasSubstr("for seat 1, whose member u1 still had")))
                    << each.writer << " " << each.bots;
            }
        }
    }
}

// A restored table must be the room's as it was, and the hand in it is judged on from where it
// stood.
TEST_F(RefereeTest, ARestoredTableIsTheRoomsAsItWasAndIsJudgedOn) {
    Start();
    Draw();
    NameTrumpAndDeal();
    ASSERT_EQ(Write({{"16", "1"}}), std::nullopt);
    EXPECT_EQ(Restore({}), std::nullopt);
    EXPECT_THAT(Write({{"18", "27"}}), Optional(HasSubstr("seat 2 was to play")));
    EXPECT_THAT(Restore({{"16", "2"}}),
                Optional(HasSubstr(R"(has "2" at key 16, where the room held "1")")));
    EXPECT_THAT(Restore({{"13", ""}}), Optional(HasSubstr("at key 13")));
}

// Trump 0 is spades, which seat 2 alone holds: it ruffs the lead of the ace of hearts.
TEST_F(RefereeTest, TheTrickAndItsCountGoToTheRulesWinner) {
    const auto playFirstTrick = [&] {
        Start();
        Draw();
        NameTrumpAndDeal();
        for (const auto& [slot, card] :
             {std::pair{"16", "13"}, {"17", "14"}, {"18", "27"}, {"19", "40"}}) {
            ASSERT_EQ(Write({{slot, card}}), std::nullopt);
        }
    };
    playFirstTrick();
    EXPECT_THAT(Write({{"16", ""}, {"17", ""}, {"18", ""}, {"19", ""}, {"20", "13,14,27,40"}}),
                Optional(HasSubstr("seat 1 was given the trick that seat 2 took")));

    table.emplace(1);
    playFirstTrick();
    EXPECT_EQ(Write({{"21", "13,14,27,40"}, {"31", "1"}}), std::nullopt);
    EXPECT_THAT(Write({{"30", "1"}}), Optional(HasSubstr("team 1's tricks")));
}

// An unwritten winner is a fault whoever is left in the room; the report names the first client
// that was there after the last points, or says that none was.
TEST_F(RefereeTest, AWinnerIsOwedWhoeverIsLeftInTheRoomAfterTheLastPoints) {
    Start();
    Draw();
    NameTrumpAndDeal();
    SweepTheHand();
    const Presence out;
    const Presence heard{"room", true};
    const Presence cutOff{"room", false};
    using Moves = std::vector<std::pair<int, Presence>>;  // by client
    struct Case {
        std::string_view name;
        Moves before;  // the last points
        Moves after;
        bool winnerWritten;
        std::string_view report;  // of the fault, none when empty
    };
    constexpr std::string_view kNobody = "nobody was heard in the room after the last points";
    const Case cases[]{
        {"all left", {{1, heard}, {2, heard}, {1, out}, {2, out}}, {}, false, kNobody},
        {"cut off", {{1, heard}, {1, cutOff}}, {}, false, kNobody},
        {"in another room", {{1, {"other", true}}}, {}, false, kNobody},
        {"one stayed", {{1, heard}, {2, heard}, {1, out}}, {{2, out}}, false, "client 2 was in"},
        {"one came back", {{1, heard}, {1, cutOff}}, {{1, heard}}, false, "client 1 was in"},
        {"written", {{1, heard}}, {}, true, ""},
    };
    for (const Case& each : cases) {
        Referee referee;
        referee.BeginMatch(1);
        for (size_t frame = 0; frame + 1 < frames.size(); ++frame) {
            referee.Record("room", 1s, frames[frame]);
        }
        for (const auto& [client, presence] : each.before) {
            referee.Attend(client, presence, 2s);
        }
        referee.Record("room", 3s, frames.back());
        for (const auto& [client, presence] : each.after) {
            referee.Attend(client, presence, 4s);
        }
        if (each.winnerWritten) {
            referee.Record("room", 5s, PropertyTable{{"124", "2"}});
        }
        referee.Finish();
        if (each.report.empty()) {
            EXPECT_EQ(referee.fault(), std::nullopt) << each.name;
        } else {
            EXPECT_THAT(referee.fault(), Optional(HasSubstr(std::string(each.report))))
                << each.name;
        }
    }
}

TEST(RefereeCards, HandPointsAndTheTakerFollowTheRules) {
    constexpr int kHeartAce = 13;
    constexpr int kSpadesTwo = 14;
    EXPECT_EQ(TakerOf({kHeartAce - 1, kHeartAce, kSpadesTwo, 40}, SuitOf(kSpadesTwo)), 2);
    EXPECT_EQ(TakerOf({kHeartAce - 1, kHeartAce, kSpadesTwo, 40}, SuitOf(40)), 3);
    EXPECT_EQ(TakerOf({kHeartAce - 1, kHeartAce, kSpadesTwo, 27}, SuitOf(40)), 1);
    EXPECT_EQ(PointsAfterHand(0, 3, false), 1);
    EXPECT_EQ(PointsAfterHand(0, 0, false), 2);
    EXPECT_EQ(PointsAfterHand(5, 0, true), kMostPoints);
}

}  // namespace
}  // namespace zidu::sim::referee
