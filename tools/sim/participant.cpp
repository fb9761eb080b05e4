/*
 * Drives one simulated client and its scripted person through a match and checks afterwards that
 * they paid and earned what was due. StartGame subscribes to the purchases and the result screen,
 * BeginMatch clears what was seen, and Step, after every frame, gathers how far the client came.
 * Verdict compares the purchases and the experience with what those frames make due, so BeginMatch
 * has to run before the match pays anything.
 */
#include "sim/participant.h"

#include "match/maps/maps.h"
#include "platform/rooms/room_client.h"
#include "progression/levels/level_up_service.h"
#include "shell/catalog_keys.h"
#include "shell/components/boosters.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/transactions.h"
#include "shell/services/economy_services.h"
#include "support/harness/simulation.h"

namespace zidu::sim {

Participant::Participant(Simulation& simulation, int ownNumber)
    : number(ownNumber), client(simulation.AddClient()), person(simulation, client) {}

void Participant::StartGame() {
    client.Start();
    Contexts& worlds = client.contexts();
    worlds.foundation.OnAny<OnTransactionPurchaseSuccess>(
        *this,
        [this](const OnTransactionPurchaseSuccess& bought) { ++purchases_[bought.value->key]; });
    worlds.core.OnAny<ShowFinalGameScoreAndResult>(*this, [this] { sawResult_ = true; });
}

void Participant::BeginMatch(int mapId) {
    mapId_ = mapId;
    winner_.reset();
    hasSetOut_ = entered_ = seated_ = sawResult_ = missedResult = excused = killed = false;
    purchases_.clear();
    // The balance before the match is the base to which Step adds the match's gain.
    experienceDue_ = Experience();
}

void Participant::SetOut() {
    hasSetOut_ = true;
    person.Choose(mapId_);
}

void Participant::SitOut() {
    excused = true;
    person.Leave();
}

bool Participant::IsInRoom() {
    return client.IsRunning() && RoomClient::instance(client.engine()).CurrentRoom() != nullptr;
}

Presence Participant::PresenceNow() {
    if (!IsInRoom()) {
        return {};
    }
    const RoomClient& rooms = RoomClient::instance(client.engine());
    const bool unheard = client.engine().IsPaused() || (line != nullptr && line->IsSevered());
    // Offline clients get a name with their own number, so that two of them are not taken to share
    // a room.
    return {.room = rooms.IsOffline() ? fmt::format("local {}", number) : rooms.CurrentRoom()->name,
            .heard = !unheard};
}

void Participant::Step() {
    if (IsInRoom()) {
        entered_ = true;
        seated_ |= client.contexts().game.Has<Start>();
    }
    // winner_ is set once per match, so the experience is added once even if EndMatch stays for
    // many frames. With a booster a win worth 50 adds 100; a loss is not doubled.
    if (!winner_ && client.IsRunning()) {
        CoreContext& core = client.contexts().core;
        if (core.Has<EndMatch>()) {
            winner_ = core.Get<EndMatch>().valueWinnerTeam;
            won_ = winner_ == core.Get<SelfPlayerTeam>().value;
            const LevelUpService& levels = LevelUpService::instance(client.engine());
            experienceDue_ +=
                won_ ? levels.GetWinMapXp(mapId_) * (core.Has<XpBoosterSelected>() ? 2 : 1)
                     : levels.GetLossMapXp(mapId_);
        }
    }
    person.Act();
}

bool Participant::FellOut() const {
    return hasSetOut_ && person.IsDone() && !excused && !(winner_ && (sawResult_ || missedResult));
}

std::optional<std::string> Participant::Verdict() {
    const Engine::Scope scope(client.engine());
    const MapTransactionKeys& keys = GetEntityWithMap(mapId_).Get<MapTransactionKeys>();
    // The three keys start at 0 so that a purchase which was not due is caught too. Someone never
    // seated may have paid the fee once or not at all, but two payments are held against a due of
    // 1.
    std::map<std::string, int> due{{keys.entryKey, 0}, {keys.rewardKey, 0}, {keys.loseKey, 0}};
    // Who left before the start has paid only if they joined somebody else's room.
    due[keys.entryKey] = seated_ ? 1 : std::min(purchases_[keys.entryKey], 1);
    // Without a winner won_ may still be the last match's, but then 0 is added whichever key it
    // picks.
    due[won_ ? keys.rewardKey : keys.loseKey] += winner_ ? 1 : 0;
    for (const auto& [key, times] : due) {
        if (purchases_[key] != times) {
            return fmt::format("\"{}\" was made {} times instead of {}", key, purchases_[key],
                               times);
        }
    }
    if (!killed && Experience() != experienceDue_) {
        return fmt::format("has {} experience instead of {}", Experience(), experienceDue_);
    }
    return std::nullopt;
}

std::int64_t Participant::Experience() {
    const Engine::Scope scope(client.engine());
    return EconomyServices::CurrencyService().GetCurrencyBalance(CatalogKeys::Currencies::xp);
}

}  // namespace zidu::sim
