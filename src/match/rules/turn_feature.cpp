#include "match/match_features.h"
#include "match/rules/match_access.h"
#include "shell/components/room_messages.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

// After the fourth card it is the trick's winner who decides the next turn.
struct ChangeTurnAfterChooseACardSystem : ReactiveSystem<Added<GroundPileState>> {
    bool Filter(Entity card) const { return PlayerAt(HolderOf(card)).Has<Turn>(); }

    void Execute(Batch) {
        game.Holder<Turn>().Clear<Timer, CanSetInput>();
        const TurnCounter* counter = game.Find<TurnCounter>();
        if (counter != nullptr && counter->value != kSeatCount) {
            game.Raise<RoomServerMessage>().Raise<RoomServerMessageTurn>();
        }
    }
};

// The winner of a seventh trick is still handed the turn; taking it back ends the hand.
struct RemoveTurnInEndSetSystem : ReactiveSystem<Added<Turn>> {
    void Execute(Entity player) {
        if (HandWinner() != 0) {
            player.Clear<CanSetInput, Timer, Turn>();
            game.Raise<SetEnded>();
        }
    }
};

}  // namespace

Feature TurnFeature() {
    return Feature::Of<ChangeTurnAfterChooseACardSystem, RemoveTurnInEndSetSystem>();
}

}  // namespace zidu
