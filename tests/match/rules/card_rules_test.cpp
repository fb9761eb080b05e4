/*
 * Checks the card rules on fixed hands and tricks: which cards may be played, which seat wins,
 * what a won hand is worth and who is hakem next.
 */
#include "match/rules/card_rules.h"

#include <gmock/gmock.h>

namespace zidu {
namespace {

using enum CardSymbolType;
using testing::ElementsAre;

constexpr int kKing = 13;
constexpr int kAce = 14;

TEST(CardRules, AHandFollowsSuitWhenItCan) {
    const std::vector hand{CardIdOf(heart, 2), CardIdOf(spades, 9), CardIdOf(spades, kAce)};
    EXPECT_THAT(LegalCards(hand, heart), ElementsAre(hand[0]));
    EXPECT_THAT(LegalCards(hand, spades), ElementsAre(hand[1], hand[2]));
    EXPECT_EQ(LegalCards(hand, clubs), hand);
    EXPECT_EQ(LegalCards(hand, None), hand);
}

TEST(CardRules, ATrickGoesToTheHighestTrumpOrElseTheHighestOfTheLedSuit) {
    const Trick trick{CardIdOf(heart, 10), CardIdOf(heart, kAce), CardIdOf(spades, 2),
                      CardIdOf(diamonds, kKing)};
    // Seats count from 1: the two of spades in third place beats the ace of hearts only when
    // spades are trump or led.
    EXPECT_EQ(TrickWinner(trick, heart, SuitOf(ZiduType::spades)), 3);
    EXPECT_EQ(TrickWinner(trick, heart, SuitOf(ZiduType::heart)), 2);
    EXPECT_EQ(TrickWinner(trick, heart, SuitOf(ZiduType::clubs)), 2);
    EXPECT_EQ(TrickWinner(trick, spades, SuitOf(ZiduType::clubs)), 3);
    EXPECT_EQ(TrickWinner(trick, spades, SuitOf(ZiduType::diamonds)), 4);
    EXPECT_EQ(TrickWinner({0, 0, CardIdOf(heart, 2), 0}, None, clubs), 3) << "a lone lead";
}

TEST(CardRules, ASweepIsWorthTwoOrAgainstTheHakemThreeUpToSeven) {
    EXPECT_EQ(HandPointsAfterWin(1, 1, true), 2);
    // The second number is the losers' tricks. From 1 point, a sweep adds 2 or 3; from 6, adding 3
    // would give 9, but the total stops at 7.
    EXPECT_EQ(HandPointsAfterWin(1, 0, false), 3);
    EXPECT_EQ(HandPointsAfterWin(1, 0, true), 4);
    EXPECT_EQ(HandPointsAfterWin(6, 0, true), 7);
}

TEST(CardRules, ALosingHakemHandsOnToTheNextSeat) {
    EXPECT_EQ(HakemAfter(4, 2), 4);
    // Seat 4 passes on to seat 1.
    EXPECT_EQ(HakemAfter(4, 1), 1);
    EXPECT_EQ(HakemAfter(1, 2), 2);
}

}  // namespace
}  // namespace zidu
