/*
 * Paces the deal. Each AllCardInHand signal groups the cards in hand by seat and starts one timed
 * sequence for each seat that is not finished. A sequence raises MoveToHand card by card, waits,
 * then sorts the seat's pile. The sequences belong to deal_, so a new hand can cancel them
 * together, and they share isSorted_ and everySeatHasCards_ with later signals.
 */
#include "table/cards/move_to_hand_view.h"

#include <algorithm>

#include "shell/components/card_views.h"
#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/config/game_config_service.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr Seconds kReconnectLayoutTime = 3s;
constexpr Seconds kSortWait = 1s;
constexpr Seconds kFinalSortWait = 2s;

}  // namespace

void MoveToHandView::CreateAnyView() {
    deal_.CancelAll();
    isSorted_ = {};
    game().OnAny<AllCardInHand>(*this, [this] { OnAnyAllCardInHand(); });
}

void MoveToHandView::OnAnyAllCardInHand() {
    std::array<std::vector<GameEntity>, kSeatCount> hands;
    for (const GameEntity card : game().With<HandState, PlayerId>()) {
        // The seat becomes an array index, so values outside 1 to kSeatCount are passed over.
        if (const int seat = card.Get<PlayerId>().value; seat >= 1 && seat <= kSeatCount) {
            hands[seat - 1].push_back(card);
        }
    }
    // Must be worked out before the loop below moves the hands away.
    everySeatHasCards_ = std::ranges::none_of(hands, [](const auto& hand) { return hand.empty(); });
    // An empty hand passes all_of, so a sorted seat that has played its last card stays done.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // Every play raises the signal too, and leaves nothing to do.
        const bool done = isSorted_[seat - 1] &&
                          std::ranges::all_of(hands[seat - 1], &GameEntity::Has<InHandCard>);
        if (!done) {
            deal_.Run(PlayerHandCard(seat, std::move(hands[seat - 1])));
        }
    }
}

Task MoveToHandView::PlayerHandCard(int seat, std::vector<GameEntity> cards) {
    for (const GameEntity card : cards) {
        co_await Delay(NextInterval());
        // The card may have left the hand during the delay.
        if (card.Has<HandState>()) {
            card.Raise<MoveToHand>();
        }
    }
    co_await Delay(Seconds(GameConfigService::instance().moveDelay) + kSortWait);
    // Signals can start overlapping sequences for one seat; the first to get here after a full
    // deal does the sorting.
    if (isSorted_[seat - 1]) {
        co_return;
    }
    SortHand(seat);
    // Reads the latest signal's answer, not the one from when this sequence began. After a partial
    // deal it stays false, so the next signal runs the seat again.
    isSorted_[seat - 1] = everySeatHasCards_;
    if (seat == kSeatCount) {
        co_await Delay(kFinalSortWait);
        for (int each = 1; each <= kSeatCount; ++each) {
            SortHand(each);
        }
    }
}

Seconds MoveToHandView::NextInterval() {
    const GameConfigService& config = GameConfigService::instance();
    if (!game().Has<MoveCardsInReconnect>()) {
        return Seconds(config.moveDelay);
    }
    // The pace is asked for anew before each card, so it changes in the middle of a sequence once
    // the flag is cleared. Without Start the flag stays.
    deal_.After(kReconnectLayoutTime, [this] {
        if (game().Has<Start>()) {
            game().Clear<MoveCardsInReconnect>();
        }
    });
    return Seconds(config.reconnectMoveDelay);
}

void MoveToHandView::SortHand(int seat) {
    if (const GameEntity player = game().EntityWith<&Player::id>(seat);
        player && game().Has<Start>()) {
        // This only reorders the pile; the cards move at its next layout.
        SpotOf(player).handPile()->SortDeck();
    }
}

}  // namespace zidu
