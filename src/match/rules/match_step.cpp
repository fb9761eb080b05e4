#include "match/rules/match_step.h"

#include <algorithm>

#include "match/rules/room_values.h"
#include "shell/room_properties_keys.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

int CountAt(const PropertyTable& room, RoomKey key) {
    return ParseNumber(TextAt(room, key), 0, kCardsPerSuit).value_or(0);
}

size_t CardsAt(const PropertyTable& room, RoomKey key) {
    const auto cards = ParseCards(TextAt(room, key));
    return cards ? cards->size() : 0;
}

// The hand count cannot tell whether it includes this hand. But the frame that raises it also
// clears the last trick's led suit.
bool IsHandCounted(const PropertyTable& room) {
    return ParseLedSuit(TextAt(room, Keys::Zamine)) == CardSymbolType::None;
}

// The hakem's seat and the deal order are no guide here: the first is left over from the last
// hand, and the draw can overwrite the second.
MatchStep StepBeforeTrump(const PropertyTable& room) {
    const size_t deck = CardsAt(room, Keys::deckCard);
    if (deck == 0) {
        return MatchStep::Deck;
    }
    if (TextAt(room, Keys::MustSetZidu) != "true") {
        return MatchStep::Hakem;
    }
    return deck == kCardCount ? MatchStep::Draw : MatchStep::Trump;
}

MatchStep StepAfterTrump(const PropertyTable& room) {
    if (CardsAt(room, Keys::deckCard) > 0) {
        return MatchStep::Deal;
    }
    const std::string_view turn = TextAt(room, Keys::turn);
    if (turn.empty()) {
        return MatchStep::FirstTurn;
    }
    const auto isFilled = [&](RoomKey slot) { return CardsAt(room, slot) == 1; };
    const auto played = std::ranges::count_if(Keys::kGrounds, isFilled);
    if (played == kSeatCount) {
        return MatchStep::EndOfTrick;
    }
    const auto seat = ParseSeat(turn);
    const bool hasPlayed =
        seat ? isFilled(Keys::kGrounds[*seat - 1]) : played >= CountAt(room, Keys::turnCounter);
    return hasPlayed ? MatchStep::NextTurn : MatchStep::Play;
}

}  // namespace

MatchStep StepOwedBy(const PropertyTable& room, int target) {
    if (TextAt(room, Keys::StartGame) != "true" && TextAt(room, Keys::NextHakem).empty()) {
        return MatchStep::Start;
    }
    if (ParseNumber(TextAt(room, Keys::EndMatch), 1, 2)) {
        return MatchStep::None;
    }
    const bool handOver = CountAt(room, Keys::FirstTeamSetScore) == kTricksToWin ||
                          CountAt(room, Keys::SecondTeamSetScore) == kTricksToWin;
    if (handOver && !IsHandCounted(room)) {
        return MatchStep::EndOfHand;
    }
    if (CountAt(room, Keys::FirstTeamRoundScore) >= target ||
        CountAt(room, Keys::SecondTeamRoundScore) >= target) {
        return MatchStep::Winner;
    }
    if (handOver) {
        return MatchStep::Reset;
    }
    return TextAt(room, Keys::Zidu).empty() ? StepBeforeTrump(room) : StepAfterTrump(room);
}

}  // namespace zidu
