/*
 * Publishes the player's look to the account service when UpdateAvatarURL is added to an entity.
 * The system gathers a profile from the player id, nickname, level and equipped catalog items, all
 * read within the same Execute. It then hands the profile to a detached coroutine, so the frame
 * does not wait for the save.
 */
#include "backend/backend_features.h"
#include "shell/components/catalog.h"
#include "shell/components/levels.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

// Takes the profile by value, since a coroutine keeps its own copy of such a parameter across
// co_await; a reference into Execute would dangle there.
Task SaveProfile(ZiduProfileData profile) {
    bool saved = false;
    co_await EconomyServices::ProfileService().SaveProfileAsync(std::move(profile), saved);
}

// What the profile form chose goes to the account, where other players read it.
struct SaveProfileOnAccountSystem : ReactiveSystem<Added<UpdateAvatarURL>> {
    bool Filter(Entity entity) { return entity.Has<UpdateAvatarURL>(); }

    // The key of the equipped item with that tag; none when nothing with it is equipped.
    std::optional<std::string> Equipped(std::string_view tag) {
        for (CoreEntity item : core.With<GameEquippedItem, GameCatalogItem>()) {
            const auto& tags = item.Get<GameCatalogItem>().tags;
            if (std::ranges::find(tags, tag) != tags.end()) {
                return item.Get<GameCatalogItem>().key;
            }
        }
        return std::nullopt;
    }

    void Execute(Entity) {
        const std::string userId = Service<IAccounts>().PlayerId();
        ZiduProfileData profile("GuestPlayer", "avatar0");
        profile.id = userId;
        profile.userName = userId;
        profile.displayName = core.Get<NickName>().value;
        if (auto avatar = Equipped("Avatar")) {
            profile.avatarItemKey = std::move(avatar);
        }
        // Assigned even when no frame is equipped, unlike the avatar above, which then keeps what
        // the constructor gave it.
        profile.borderItemKey = Equipped("Frame");
        profile.metaData = {{"Level", std::to_string(core.Get<LumLevel>().value)}};
        engine.detached.Run(SaveProfile(std::move(profile)));
    }
};

}  // namespace

Feature ZiduBackendFeature() { return Feature::Of<SaveProfileOnAccountSystem>(); }

}  // namespace zidu
