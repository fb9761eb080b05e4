#include "match/match_features.h"
#include "match/rules/match_access.h"
#include "match/rules/room_state_reader.h"
#include "match/rules/room_values.h"
#include "rooms/room_server_service.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/room_properties_keys.h"
#include "shell/stored_text.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

std::optional<int> NumberOf(std::string_view key) { return FromStoredText<int>(key); }

struct FindOwedStepSystem : System {
    void Execute() {
        if (client.CurrentRoom() == nullptr) {
            game.Clear<OwedStep>();
        } else if (revision != room.revision() || !game.Has<OwedStep>()) {
            revision = room.revision();
            game.Replace<OwedStep>(StepOwedBy(room.LatestRoomProperties(), MatchTarget()));
        }
    }

    const RoomClient& client = RoomClient::instance();
    const RoomServerService& room = RoomServerService::instance();
    std::uint64_t revision = 0;
};

// The reset between hands loses the bot list, and each client times it by itself, so one that is
// late misses the opening of the next hand. Once the new cards exist, it reads all that again.
struct CatchUpWithNewHandSystem : ReactiveSystem<Added<CardId>> {
    void Execute(Batch) {
        if (!core.Has<OnlineGame>() || !game.Has<OwedStep>() || game.Has<ReconnectGame>()) {
            return;
        }
        for (const auto& [key, value] : RoomServerService::instance().LatestRoomProperties()) {
            if (IsWorthReadingAgain(RoomKey(key))) {
                game.Create<RoomPropertiesThatChanged>(key, TextOf(value));
            }
        }
    }

    // Until the room has come to a step, that step's keys still describe the last hand.
    bool IsWorthReadingAgain(RoomKey key) const {
        if (key == Keys::FirstTeam || key == Keys::SecondTeam || key == Keys::DicPlayers ||
            key == Keys::LastMasterClientUserId) {
            return true;
        }
        const MatchStep step = game.Get<OwedStep>().value;
        if (step == MatchStep::Hakem) {
            return key == Keys::deckCard;
        }
        const auto number = NumberOf(key.text());
        return step > MatchStep::Hakem && step < MatchStep::EndOfHand &&
               number >= NumberOf(Keys::Hakem.text()) && number <= NumberOf(Keys::Zamine.text());
    }
};

// The room has been cleared for the next hand while this client still shows the last one.
struct FollowClearedRoomSystem : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    bool Filter(Entity entity) const {
        const auto& change = entity.Get<RoomPropertiesThatChanged>();
        return change.key == Keys::Zidu.text() && change.value == "" && game.Has<Zidu>() &&
               !IsMatchOnHold();
    }

    void Execute(Batch) {
        core.Clear<ResetTimer>();
        core.Replace<CanReset>();
    }
};

struct CreateComponentFromRoomPropertiesSystem : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    static std::optional<int> KeyOf(Entity entity) {
        return NumberOf(entity.Get<RoomPropertiesThatChanged>().key);
    }

    bool Filter(Entity entity) const { return KeyOf(entity).has_value(); }

    void Execute(Batch batch) {
        GameContext::Group changes;
        changes.assign(batch.begin(), batch.end());
        std::stable_sort(changes.begin(), changes.end(),
                         [](Entity one, Entity other) { return KeyOf(one) < KeyOf(other); });
        for (const Entity entity : changes) {
            const auto& change = entity.Get<RoomPropertiesThatChanged>();
            const RoomKey key(change.key);
            const std::string value = change.value.value_or("");
            if (!IsSuperseded(key, value) && !ApplyRoomProperty(key, value)) {
                Log::Warning("Room property {} holds a value that cannot be applied",
                             *KeyOf(entity));
            }
        }
    }

    // A writer's second copy of a change can come after the steps that followed from the first,
    // and would undo them. A quit is news, not state, so it is never too old.
    static bool IsSuperseded(RoomKey key, std::string_view value) {
        const std::string* latest =
            RoomServerService::instance().LatestRoomProperties().FindText(key.text());
        return key != Keys::Quitter && latest != nullptr && *latest != value;
    }
};

}  // namespace

Feature RoomStateFeature() {
    return Feature::Of<FindOwedStepSystem, CatchUpWithNewHandSystem, FollowClearedRoomSystem,
                       CreateComponentFromRoomPropertiesSystem>();
}

}  // namespace zidu
