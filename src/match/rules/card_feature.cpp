/*
 * Builds the card entities when a match starts, then turns clicks, turn changes and input
 * permission into marks on those cards. The systems form a chain, each reacting to a component
 * that another system or feature has set: the start leads to the card ids, the finished cards to
 * rank and suit, and a lifted card to the selection message. Turn settles which cards are legal,
 * while CanSetInput settles whether the local hand can be touched.
 */
#include "match/match_features.h"
#include "match/rules/card_rules.h"
#include "match/rules/match_access.h"
#include "shell/components/card_views.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "table/cards/card_view_script.h"

namespace zidu {
namespace {

// The dark skin is the inverse of the two input flags, so a card that may not be played is both
// dimmed and out of reach.
void SetEnabled(GameEntity card, bool enabled) {
    card.SetFlag<EnableCardHitArea>(enabled)
        .SetFlag<EnableCardDragHandler>(enabled)
        .SetFlag<EnableDarkSkin>(!enabled);
}

struct CreateCardsAfterStartSystem : ReactiveSystem<Added<Start>> {
    void Execute(Batch) { game.Create<CreateCard>(); }
};

struct CreateCardInDeckSystem : ReactiveSystem<Added<CreateCard>> {
    void Execute(Batch) {
        // Ids start at 1, because 0 stands for an empty place in a trick.
        for (int id = 1; id <= kCardCount; ++id) {
            CardViewScript::FromTemplate().InstantiateCards(game.Create<CardId>(id));
        }
    }
};

struct AddAllComponentsToCardEntitySystem : ReactiveSystem<Added<AllCardInstantiated>> {
    void Execute(Batch) {
        for (const Entity card : game.With<CardId>()) {
            const int id = card.Get<CardId>().value;
            // Replace lets this run again on cards that already have these components, as when the
            // deck step is raised a second time. A lifted card then drops back to normal.
            card.Replace<CardClickState>(ClickedCardKind::normal)
                .Replace<Rank>(RankOf(id))
                .Replace<CardSymbol>(SuitOf(id));
        }
    }
};

// At most one card is lifted or confirmed.
struct CardClickManagerSystem : ReactiveSystem<Added<CardClickState>> {
    void Execute(Entity card) {
        const ClickedCardKind state = card.Get<CardClickState>().value;
        // Resetting the other cards below sets their CardClickState and so brings them back here.
        // Without this return they would in turn reset the card that was just lifted.
        if (state == ClickedCardKind::normal) {
            return;
        }
        for (const Entity other : game.With<CardId>()) {
            if (other != card) {
                other.Replace<CardClickState>(ClickedCardKind::normal);
            }
        }
        if (state == ClickedCardKind::selected) {
            card.Raise<MouseDownInCard>();
        }
    }
};

// The timer goes too: while it runs, the match clock would open the input again.
struct MouseDownOnCardHandlerSystem : ReactiveSystem<Added<MouseDownInCard>> {
    void Execute(Entity card) {
        // A click counts only while the local player holds the turn and still has CanSetInput.
        // Clearing that flag stops a second click from selecting another card, and also sets off
        // the system that takes the hit areas away.
        if (const Entity player = game.Holder<Turn>(); player.Has<Self, CanSetInput>()) {
            card.Raise<RoomServerMessageSelectedCard>();
            player.Clear<CanSetInput, Timer>();
        }
    }
};

struct PlayableCardSystem : ReactiveSystem<Added<Turn>> {
    void Execute(Entity player) {
        // The old marks go first, or cards that were legal for the previous player would stay
        // playable.
        for (const Entity card : game.With<PlayableCard>()) {
            card.Clear<PlayableCard>();
        }
        for (const int id : LegalCards(IdsOf(CardsOf<HandState>(SeatOf(player))), LedSuit())) {
            game.EntityWith<&CardId::value>(id).Raise<PlayableCard>();
        }
    }
};

// Who cannot follow suit may play any card.
struct ManageCardViewInSelectInHandGameStateSystem : ReactiveSystem<Added<CanSetInput>> {
    void Execute(Entity self) {
        const std::vector<int> legal =
            LegalCards(IdsOf(CardsOf<HandState>(SeatOf(self))), LedSuit());
        // This covers the hands of all seats, while the legal ids come from the local hand alone,
        // so the other seats' cards are disabled as well.
        for (const Entity card : game.With<HandState>()) {
            SetEnabled(card, std::ranges::count(legal, card.Get<CardId>().value) > 0);
        }
    }
};

struct ManageCardViewAfterChangeTurnStateSystem : ReactiveSystem<Added<Turn>> {
    void Execute(Entity player) {
        for (const Entity card : game.With<HandState>()) {
            // The skin is only added here, never removed. SetEnabled lightens the legal cards once
            // input opens.
            if (HolderOf(card) != SeatOf(player)) {
                card.Raise<EnableDarkSkin>();
            }
        }
    }
};

struct ManageCardViewInCantSetInputGameStateSystem : ReactiveSystem<Removed<CanSetInput>> {
    void Execute(Batch) {
        // Not limited to HandState, so a card that has already left the hand loses its flags too.
        // The dark skin is left as it was.
        for (const Entity card : game.With<CardId>()) {
            card.Clear<EnableCardHitArea, EnableCardDragHandler, ActiveCardHighlight>();
        }
    }
};

struct ManageGroundViewInCardsHandStateSystem : ReactiveSystem<Added<GroundPileState>> {
    void Execute(Entity card) {
        // The flag is used up by one card. The next card to reach the pile without it gets the
        // move from hand to ground.
        if (game.Has<SelectCardMovedToPile>()) {
            game.Clear<SelectCardMovedToPile>();
        } else {
            card.Raise<MoveCardFromHandToGround>();
        }
    }
};

}  // namespace

Feature CardFeature() {
    return Feature::Of<
        CreateCardsAfterStartSystem, CreateCardInDeckSystem, AddAllComponentsToCardEntitySystem,
        CardClickManagerSystem, MouseDownOnCardHandlerSystem, PlayableCardSystem,
        ManageCardViewInSelectInHandGameStateSystem, ManageCardViewAfterChangeTurnStateSystem,
        ManageCardViewInCantSetInputGameStateSystem, ManageGroundViewInCardsHandStateSystem>();
}

}  // namespace zidu
