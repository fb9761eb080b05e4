#include "sim/participant.h"

#include "match/maps/maps.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/transactions.h"
#include "support/harness/simulation.h"

namespace zidu::sim {

Participant::Participant(Simulation& simulation)
    : client(simulation.AddClient()), person(simulation, client) {}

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
    sawResult_ = missedResult = false;
    purchases_.clear();
    person.Choose(mapId);
}

void Participant::Step() {
    if (!winner_ && client.IsRunning()) {
        CoreContext& core = client.contexts().core;
        if (core.Has<EndMatch>()) {
            winner_ = core.Get<EndMatch>().value_winnerTeam;
            won_ = winner_ == core.Get<SelfPlayerTeam>().value;
        }
    }
    person.Act();
}

std::optional<std::string> Participant::Verdict() {
    if (!winner_ || !(sawResult_ || missedResult)) {
        return "came back to the menu without a result";
    }
    const Engine::Scope scope(client.engine());
    const MapTransactionKeys& keys = GetEntityWithMap(mapId_).Get<MapTransactionKeys>();
    std::map<std::string, int> due{{keys.EntryKey, 0}, {keys.RewardKey, 0}, {keys.LoseKey, 0}};
    ++due[keys.EntryKey];
    ++due[won_ ? keys.RewardKey : keys.LoseKey];
    for (const auto& [key, times] : due) {
        if (purchases_[key] != times) {
            return fmt::format("\"{}\" was made {} times instead of {}", key, purchases_[key],
                               times);
        }
    }
    return std::nullopt;
}

}  // namespace zidu::sim
