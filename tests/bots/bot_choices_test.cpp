/*
 * Checks the rules by which a bot picks the trump suit and its next card. Cards are written as
 * short text and turned into ids; a table of cases sets up four seats, and Check runs one rule on
 * each and compares the card it picks. A rule may also decline and pick no card, which the cases
 * write as an empty text.
 */
#include "bots/bot_choices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace zidu::bots {
namespace {

using enum CardSymbolType;

// From text like "Ah Td 2s".
std::vector<int> Cards(const std::string& text) {
    std::vector<int> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The position in "hsdc" is cast straight to the enum, so this string must keep the order
        // of CardSymbolType.
        const auto suit = static_cast<CardSymbolType>(std::string_view("hsdc").find(word[1]));
        // The position plus 2 is the rank: "T" is at 8 and gives 10, "A" is at 12 and gives 14.
        cards.push_back(CardIdOf(suit, std::string_view("23456789TJQKA").find(word[0]) + 2));
    }
    // Hands are in ascending id order, whatever the order of the text.
    std::ranges::sort(cards);
    return cards;
}

// The bot sits in seat 1 and spades are trump. A seat's text that begins with "*" is the card it
// has played.
struct Case {
    // Index 0 is the bot, 2 its partner, 1 and 3 the opponents. Seats left out are empty hands,
    // and led stays None when the bot leads.
    const char* what;
    std::array<std::string, kSeatCount> seats;
    const char* expected;
    CardSymbolType led = None;
};

void Check(Choice (*rule)(const Situation&), std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        Situation table{.trump = spades, .led = each.led};
        for (int index = 0; index < kSeatCount; ++index) {
            // A seat that has played gets no hand, as its cards no longer matter to the cases. The
            // counter ends as the number of cards on the table: 0 when the bot leads, 3 when it
            // plays last.
            if (const std::string& text = each.seats[index]; text.starts_with('*')) {
                table.played[index] = Cards(text.substr(1)).front();
                ++table.turnCounter;
            } else {
                table.hands[index] = Cards(text);
            }
        }
        const std::optional<int> card = rule(table).card;
        // The optional card becomes a vector of one or no elements, the same form that Cards gives
        // for the expected text.
        EXPECT_EQ(card ? std::vector{*card} : std::vector<int>{}, Cards(each.expected))
            << each.what;
    }
}

TEST(BotChoicesTest, TheTrumpIsTheSuitWithTheHighestSum) {
    // Diamonds add up to 7 + 8 = 15 and beat the lone ace's 14. The next two hands are ties:
    // spades go before clubs, and clubs before diamonds.
    EXPECT_EQ(ChooseZidu(Cards("Ah 2s 7d 8d 3c")), ZiduType::diamonds);
    EXPECT_EQ(ChooseZidu(Cards("As Ac 2d 3d 4d")), ZiduType::spades);
    EXPECT_EQ(ChooseZidu(Cards("Ad Ac")), ZiduType::clubs);
    EXPECT_EQ(ChooseZidu({}), ZiduType::heart);
}

TEST(BotChoicesTest, LeadsATopCardThatAnOpponentMustFollow) {
    // In the second case only the partner has hearts, so the king of diamonds is led, which an
    // opponent must follow. In the third the partner's ace already beats the king, so the rule
    // declines.
    Check(PlayHighOpeningCard, {{"equal ranks go by id", {"Ad Ah As", "2h", "3c", "2d"}, "Ah"},
                                {"no opponent has hearts", {"Ah Kd", "2c", "3h", "2d"}, "Kd"},
                                {"the partner has a higher one", {"Kh", "2h", "Ah", "3h"}, ""},
                                {"the best of only trumps", {"As 2s", "Ks", "2h", "3h"}, "As"},
                                {"nobody else has trumps", {"As 2s", "Kh", "2h", "3h"}, ""}});
}

// The partner's card must be the highest in its suit among the other hands. The bot then leads its
// own lowest there, as with 3d under the partner's ace, and saves the 9.
TEST(BotChoicesTest, LeadsLowToThePartnersTopCard) {
    Check(PlayHighOpeningCardForTeammate,
          {{"in a plain suit", {"3d 9d 2h", "4d", "Ad", "5h"}, "3d"},
           {"in a suit that it holds", {"9c 4c", "4d 2c", "Ad Kc", "5h"}, "4c"},
           {"an opponent has a higher one", {"3d", "Ad", "Kd", "5h"}, ""},
           {"the partner has only trumps", {"9s 3s 2h", "Ks", "As", "5h"}, "3s"}});
}

TEST(BotChoicesTest, FollowsToWinOnlyWhenTheTrickIsNotLostOrThePartners) {
    // Playing last over Th, 5h and Qh, the king is enough and the ace is saved. With players still
    // to come, the partner's queen does not count as winning while an opponent holds the king, so
    // the ace goes on top.
    Check(PlayHighCard,
          {{"last, as cheaply as it can", {"2h Kh Ah", "*Th", "*5h", "*Qh"}, "Kh", heart},
           {"last, under a high discard", {"Qh", "*Th", "*5h", "*Ad"}, "", heart},
           {"the partner is winning", {"2h Ah", "*Th", "*Kh", "*Qh"}, "", heart},
           {"over the partner's beatable card", {"Ah", "Kh", "*Qh", "*2h"}, "Ah", heart},
           {"a higher card is still to come", {"Kh", "Ah", "2h", "*3h"}, "", heart},
           {"an opponent can ruff", {"Ah", "2s", "2h", "*3h"}, "", heart},
           {"the partner has ruffed", {"Ah", "*2h", "*2s", "*3h"}, "", heart},
           {"the best trump", {"As 9s", "Ks", "2s", "*3s"}, "As", spades},
           {"the partner's trump leads", {"As", "Ks", "*9s", "*3s"}, "", spades},
           {"no trump to follow with", {"Ah", "Ks", "2s", "*3s"}, "", spades}});
}

TEST(BotChoicesTest, RuffsWhenItHoldsTheBestTrumpInTheTrick) {
    // The bot has no diamonds in these cases. When the next opponent can ruff as well, with Qs and
    // 5s, the 9 is chosen because it passes the 5, the opponent's lowest trump.
    Check(PlayHighCard,
          {{"with its lowest", {"9s 4s 2h", "5d", "2d", "*Kd"}, "4s", diamonds},
           {"over the opponent's lowest", {"As 9s 4s", "Qs 5s", "2d", "*Kd"}, "9s", diamonds},
           {"over the partner's losing card", {"4s", "*Kd", "*2d", "*3d"}, "4s", diamonds},
           {"the partner's card is best", {"4s", "*Kd", "*Ad", "*3d"}, "", diamonds},
           {"the partner has overruffed", {"As", "*Kd", "*9s", "*3s"}, "", diamonds},
           {"the partner has a higher trump", {"9s", "5d", "Ks", "*Kd"}, "", diamonds},
           {"it has none", {"9h", "5d", "2d", "*Kd"}, "", diamonds}});
}

TEST(BotChoicesTest, GivesAwayItsLowestCard) {
    // In the first hand diamonds and hearts are equally short with two cards each, and the choice
    // is 7h, not the lower 2d. When a suit was led, following it comes first, so 9d is played and
    // not 2c; otherwise a trump is given up only when nothing else is left.
    Check(PlayLowestCard,
          {{"leads the last short suit", {"2c 3c 4c 5c 2d 3d 7h 8h 2s 3s 4s 5s 6s"}, "7h"},
           {"no suit is short", {"2c 3c 2d 3d 2h 3h"}, "2h"},
           {"follows suit", {"2c 9d Kd", "", "", "*3d"}, "9d", diamonds},
           {"keeps its trumps", {"2s Kh", "", "", "*3d"}, "Kh", diamonds},
           {"has only trumps", {"9s 5s", "", "", "*3d"}, "5s", diamonds}});
}

}  // namespace
}  // namespace zidu::bots
