#include <numeric>

#include "match/publishers/bot_seats.h"
#include "match/publishers/publisher.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/config/game_config_service.h"

namespace zidu {
namespace {

std::string RunOfCards(int firstId, int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), firstId);
    return ListText(ids);
}

struct SetFirstCardStateRoomPropertiesSystem
    : StepPublisher<MatchStep::Deck, Added<AllCardInstantiated>> {
    // The last to join may not have sat down yet. The step then stays owed until he has.
    void Execute(Batch) {
        if (game.Count<Player>() == kSeatCount) {
            Publish(Keys::deckCard, RunOfCards(1, kCardCount));
        }
    }
};

struct SetHakemRoomPropertiesSystem : StepPublisher<MatchStep::Hakem, Added<AllCardInDeck>> {
    void Execute(Batch) {
        const NextHakem* next = core.Find<NextHakem>();
        Publish(Keys::Hakem, next != nullptr ? next->value : 1);
        Publish(Keys::MustSetZidu, "true");
        if (!core.Has<OfflineGame>()) {
            PublishClock(Keys::StartTimeOfSetZidu, 0s);
        }
    }
};

// Whose choice of the trump goes out. The hakem's client names it while the room leaves him his
// seat and his time to choose runs; the master names it for a bot, or once his time is out. The
// master gives a seat back only after all that it wrote for the seat's bot, and times him out only
// after his time to choose, so two clients never name a trump at once.
bool MayNameTrump(GameEntity hakem) {
    if (!hakem) {
        return false;
    }
    if (hakem.Has<TimeOut>() || !hakem.Has<Self>() || IsPlayedByBot(hakem)) {
        return ActsAsMaster() && (IsPlayedByBot(hakem) || hakem.Has<TimeOut>());
    }
    // Offline nobody else names it, and no clock runs.
    const double limit = GameConfigService::instance().config.MaxPlayersTimeForPlay;
    return Contexts::SharedInstance().core.Has<OfflineGame>() ||
           (hakem.Has<Timer>() && hakem.Get<Timer>().value <= limit);
}

// Only while the room awaits the trump: after the hakem's five cards, and before any other trump of
// this hand. A choice made out of turn is dropped, and the hakem may choose again.
struct SetZiduRoomPropertiesSystem : ReactiveSystem<Added<RequestedZidu>> {
    void Execute(Entity request) {
        if (!RoomAwaits(MatchStep::Trump) || !MayNameTrump(game.Holder<Hakem>())) {
            request.Remove<RequestedZidu>();
            return;
        }
        Publish(Keys::MustSetZidu, "false");
        Publish(Keys::Zidu, request.Get<RequestedZidu>().value);
        Publish(Keys::dealOrder, "true");
    }
};

// Gives each seat a whole suit.
struct SetTestCardsRoomPropertiesSystem : ReactiveSystem<Added<HandStateForDeal>> {
    bool Filter(Entity) const { return game.Has<TestCards>() && ActsAsMaster(); }

    void Execute(Batch) {
        for (int index = 0; index < kSeatCount; ++index) {
            Publish(Keys::kHands[index], RunOfCards(index * kCardsPerSuit + 1, kCardsPerSuit));
        }
    }
};

struct SetHandStateDealRoomPropertiesSystem : ReactiveSystem<Added<HandStateForDeal>> {
    int seat = 0;

    bool Filter(Entity) const { return !game.Has<TestCards>() && ActsAsMaster(); }

    void Execute(Batch) {
        Publish(Keys::kHands[seat - 1], ListText(IdsOf(CardsOf<HandStateForDeal>(seat))));
    }
};

struct SetDealingDeckStateRoomPropertiesSystem : ReactiveSystem<Added<DeckStateAfterDeal>> {
    bool Filter(Entity) const { return ActsAsMaster(); }

    void Execute(Batch) {
        Publish(Keys::deckCard, ListText(IdsOf(game.With<DeckState>())));
        Publish(Keys::dealOrder, "");
    }
};

}  // namespace

Feature TrumpPublishers() {
    return Feature::Of<SetFirstCardStateRoomPropertiesSystem, SetHakemRoomPropertiesSystem,
                       SetZiduRoomPropertiesSystem>();
}

Feature DealPublishers() {
    using Hand = SetHandStateDealRoomPropertiesSystem;
    Feature feature = Feature::Of<SetTestCardsRoomPropertiesSystem>();
    feature.AddRow<Hand>("SetHand1StateDealRoomPropertiesSystem", 1)
        .AddRow<Hand>("SetHand2StateDealRoomPropertiesSystem", 2)
        .AddRow<Hand>("SetHand3StateDealRoomPropertiesSystem", 3)
        .AddRow<Hand>("SetHand4StateDealRoomPropertiesSystem", 4)
        .Add<SetDealingDeckStateRoomPropertiesSystem>();
    return feature;
}

}  // namespace zidu
