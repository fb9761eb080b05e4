#include "platform/rooms/room_client.h"
#include "rooms/rooms_features.h"
#include "rooms/saved_room.h"
#include "shell/components/match.h"
#include "shell/local_settings.h"

namespace zidu {
namespace {

// The readers then rebuild the match from the reported changes, as they do from a live room.
struct OfflineRoomPropertiesAfterReconnectSystem : ReactiveSystem<Added<Start>> {
    bool Filter(Entity) { return game.Has<ReconnectGame>() && core.Has<OfflineGame>(); }
    void Execute(Batch) {
        const PropertyTable saved =
            ParseSavedRoom(engine.preferences.GetString(LocalSetting::OfflineRoomProperties));
        if (saved.empty()) {
            Log::Warning("The paused offline match cannot be restored");
            core.Create<BackToMainMenu>();
        } else {
            RoomClient::instance().SetRoomProperties(saved);
        }
    }
};

}  // namespace

Feature OfflineRestoreFeature() { return Feature::Of<OfflineRoomPropertiesAfterReconnectSystem>(); }

}  // namespace zidu
