/*
 * Ends a match or clears the table for its next hand. The local player's leaving leads to
 * BackToMainMenu, which tears the match down, as a cancelled matchmaking does too. Between hands,
 * CanReset resets the game's context at once, waits a short gap, then asks for the same seats
 * again and raises Start.
 */
#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "match/rules/match_access.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/seats.h"
#include "shell/delayed_call.h"
#include "shell/seat.h"
#include "shell/services/ad_controller.h"
#include "shell/services/game_controller.h"
#include "shell/zidu_app.h"
#include "shell/zidu_view_service.h"

namespace zidu {
namespace {

constexpr Seconds kGapBetweenHands = 0.2s;

// Connecting to the rooms turned it off for the match.
void EnableAppOpen() {
    if (auto* ads = FindAdController()) {
        ads->EnableAppOpen();
    }
}

struct SelfLeaveSystem : ReactiveSystem<Added<PlayerLeaveTheGame>> {
    // Another player's leaving passes through here without effect; only the local user's id starts
    // the way back to the menu.
    bool Filter(Entity leave) { return leave.Get<PlayerLeaveTheGame>().valueUserId == OwnUserId(); }
};

struct BackToMainWhenSelfPlayerLeaveSystem : SelfLeaveSystem {
    void Execute(Batch) { core.Create<BackToMainMenu>(); }
};

// A quit pays nothing and cannot be rejoined. The return to the menu follows in this frame.
struct EndGameAfterSelfPlayerQuitTheGameSystem : SelfLeaveSystem {
    void Execute(Batch) {
        // Deletes the room's name and the pause time, so the next launch finds nothing to offer.
        PauseRecord::Forget();
        core.Clear<PlayerLeaveTheGame>();
    }
};

struct GoToMainMenuSystem : ReactiveSystem<Added<BackToMainMenu>> {
    void Execute(Batch) {
        // The result must not outlive its match: EndMatch drives both the payout and the wait for
        // the final score.
        core.Clear<MoveToMainMenuAfterGame, EndMatch>();
        EnableAppOpen();
        TearDownMatch();
    }
};

struct CancelMatchMakingSystem : ReactiveSystem<Added<CancelMatchMaking>> {
    void Execute(Batch) {
        EnableAppOpen();
        TearDownMatch();
    }
};

// CanReset lasts until the next hand starts. Whatever ends the match before that takes it away,
// and the hand with it.
struct ZiduResetSystem : ReactiveSystem<Added<CanReset>> {
    void Execute(Entity gap) {
        // With no rounds counted there is no next hand to prepare. CanReset is removed at once,
        // and neither the context nor the room is touched.
        if (core.Get<TotalRound>().value == 0) {
            gap.Destroy();
            return;
        }
        // A client that is catching up may find the next hand begun.
        const bool clearsRoom = MasterOwes(MatchStep::Reset);
        auto& controller = Service<IGameController>();
        controller.ReadyGameForResetContext();
        controller.ResetGameContext();
        if (clearsRoom) {
            controller.ClearRoomProperties();
        }
        // The handle is copied and tested again after the gap. If the match was torn down within
        // those 0.2 seconds, the entity is gone and no hand starts.
        ZiduTweenExtension::DummyCoroutine(kGapBetweenHands, [this, gap] {
            if (gap) {
                gap.Destroy();
                StartNextHand();
            }
        });
    }

    void StartNextHand() {
        // Seats are requested before Start is raised, so the new hand finds its players. The
        // requests repeat the present occupants, and Replace makes them count as new.
        for (const Seat* slot : ZiduViewService::instance().Table().spots) {
            RequestSeat(*slot);
        }
        // The old Start has to go first, or raising it would add nothing and its systems would not
        // run.
        game.Clear<Start, AllCardInDeck, AllCardInHand>();
        game.Raise<Start>();
    }

    void RequestSeat(const Seat& slot) {
        // Each seat number has its own component type, so the number must be turned into a type
        // here. Seat 3 with its user id becomes RequestOfAddingSpot3; a number outside 1 to 4
        // requests nothing.
        switch (slot.spotId) {
            case 1: game.Replace<RequestOfAddingSpot1>(slot.spotId, slot.userId); break;
            case 2: game.Replace<RequestOfAddingSpot2>(slot.spotId, slot.userId); break;
            case 3: game.Replace<RequestOfAddingSpot3>(slot.spotId, slot.userId); break;
            case 4: game.Replace<RequestOfAddingSpot4>(slot.spotId, slot.userId); break;
            default: break;
        }
    }
};

}  // namespace

Feature SelfLeaveFeature() { return Feature::Of<BackToMainWhenSelfPlayerLeaveSystem>(); }

Feature ResetAndEndMatchFeature() {
    return Feature::Of<EndGameAfterSelfPlayerQuitTheGameSystem, GoToMainMenuSystem,
                       CancelMatchMakingSystem, ZiduResetSystem>();
}

}  // namespace zidu
