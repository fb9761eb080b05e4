/*
 * Publishes the local player's equipped items, nickname and user id into the room as player
 * properties. Each system waits for a component to be added and hands one key and its text to
 * RoomServerService::SetPlayerProperties. The equipped items share one system type, added three
 * times with a different tag and key.
 */
#include "rooms/room_server_service.h"
#include "rooms/rooms_features.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/profile.h"

namespace zidu {
namespace {

using PlayerKey = Key<RoomPlayer>;

namespace PlayerPropertiesKeys {

// These strings are the names in the player's property table, so two constants with the same
// string would overwrite each other's value.
constexpr PlayerKey PlayerAvatar{"1"};
constexpr PlayerKey Nickname{"2"};
constexpr PlayerKey PlayerFrame{"3"};
constexpr PlayerKey PlayerBackCard{"4"};
constexpr PlayerKey PlayerUserId{"5"};

}  // namespace PlayerPropertiesKeys

// Each row takes the items that carry its tag: one tagged "Frame" has its catalog key written
// under "3". An equipped entity without a catalog item is passed over.
struct PublishEquippedItemSystem : ReactiveSystem<Added<GameEquippedItem>> {
    std::string_view tag;
    PlayerKey key;

    void Execute(Entity equipped) {
        if (const auto* item = equipped.Find<GameCatalogItem>(); item && item->HasTag(tag)) {
            RoomServerService::instance().SetPlayerProperties(key, item->key);
        }
    }
};

struct SetPlayerNicknameSystem : ReactiveSystem<Added<NickName>> {
    void Execute(Batch) {
        RoomServerService::instance().SetPlayerProperties(PlayerPropertiesKeys::Nickname,
                                                          core.Get<NickName>().value);
    }
};

struct SetPlayerUserIdSystem : ReactiveSystem<Added<JoinedRoom>> {
    bool Filter(Entity) { return !core.Has<SetGameLoadingData>(); }
    void Execute(Batch) {
        RoomServerService::instance().SetPlayerProperties(
            PlayerPropertiesKeys::PlayerUserId, RoomClient::instance().LocalPlayer().userId);
    }
};

}  // namespace

Feature SetPlayerPropertiesFeature() {
    using namespace PlayerPropertiesKeys;
    using Equipped = PublishEquippedItemSystem;
    Feature feature;
    feature.AddRow<Equipped>("SetplayerAvatarSystem", "Avatar", PlayerAvatar);
    feature.Add<SetPlayerNicknameSystem>();
    feature.AddRow<Equipped>("SetPlayerAvatarBorderSystem", "Frame", PlayerFrame);
    feature.AddRow<Equipped>("SetPlayerBackCardSystem", "BackCard", PlayerBackCard);
    feature.Add<SetPlayerUserIdSystem>();
    return feature;
}

}  // namespace zidu
