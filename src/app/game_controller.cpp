/*
 * Takes the game from its loading screen into play, and holds the separate steps for ending a
 * match. BuildMainScene fills the tree of systems and loads the scene, and StartGame initialises
 * that tree and ties it to the engine's update, so the first must have run before the second. The
 * other methods release the views, empty the game world and the room's properties, or leave the
 * server.
 */
#include "app/game_controller.h"

#include "app/composition.h"
#include "platform/rooms/room_client.h"
#include "platform/ui/navigation.h"
#include "platform/ui/stage.h"
#include "rooms/room_server_service.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/room_properties_keys.h"
#include "shell/scene_view.h"
#include "shell/services/audio.h"
#include "shell/zidu_view_service.h"
#include "table/cards/card_view_script.h"
#include "table/seats/player_linked_view.h"

namespace zidu {
namespace {

constexpr auto kMainScene = "Zidu/App/MainScene.qml";

}  // namespace

void GameController::PrepareMainScene() { Stage::instance().PrepareScene(kMainScene); }

void GameController::BuildMainScene() {
    // Until the settings are loaded.
    Audio().MuteBus(SoundBus::Music);
    Audio().MuteBus(SoundBus::SFX);

    // Before the scene, so that what the views write as they are created is collected.
    systems_ = AllFeature();
    Stage::instance().LoadScene(kMainScene);
    ZiduViewService::instance().sceneLoaded = true;
}

void GameController::StartGame() {
    engine.targetFrameRate = 60;
    systems_.Initialize();
    game.Create<GameLaunched>();
    CreateAnyViews();
    Navigation::instance().Begin();
    // Subscribed last, so that the first Execute finds GameLaunched, the views and the navigation
    // already in place.
    engine.onUpdate.Subscribe(*this, [this] {
        systems_.Execute();
        systems_.Cleanup();
    });
}

void GameController::ReadyGameForResetContext() {
    CardViewScript::DestroyAll();
    UnlinkObjectLinkToPlayer();
}

void GameController::UnlinkObjectLinkToPlayer() {
    for (PlayerLinkedView* view : ZiduViewService::instance().ObjectLinkToPlayer) {
        view->unLink();
    }
}

void GameController::ResetGameContext() {
    // Off while the world is emptied, so that the reactive systems do not take the removals for
    // changes to act on.
    systems_.SetReactiveSystemsActive(false);
    LogFailure("Resetting the game world", [this] { game.Reset(); });
    // On again before the views are created, so that what they write is collected, as it is at the
    // start of the game.
    systems_.SetReactiveSystemsActive(true);
    CreateAnyViews();
}

void GameController::ClearRoomProperties() {
    namespace Keys = RoomPropertiesKeys;
    RoomServerService& room = RoomServerService::instance();
    room.setRoomProperties(Keys::deckCard, "");
    for (const auto& piles : {Keys::kHands, Keys::kOuts, Keys::kGrounds}) {
        for (const RoomKey pile : piles) {
            room.setRoomProperties(pile, "");
        }
    }
    room.setRoomProperties(Keys::FirstTeamSetScore, "0");
    room.setRoomProperties(Keys::SecondTeamSetScore, "0");
    room.setRoomProperties(Keys::Zidu, "");
    room.setRoomProperties(Keys::turn, "");
}

void GameController::DisconnectFromRoomServer() {
    RoomClient& client = RoomClient::instance();
    // Both conditions must hold before the room is left. A current room without OnlineGame is not
    // left here, though a live connection is still closed below.
    if (client.CurrentRoom() != nullptr && core.Has<OnlineGame>()) {
        client.LeaveRoom();
    }
    if (client.IsConnected()) {
        client.Disconnect();
    }
}

void GameController::CreateAnyViews() {
    for (const auto& view : ZiduViewService::instance().anyViews) {
        // Null entries are passed over. Each other view gets a LogFailure of its own, labelled
        // with its class name, so that an entry in the log tells which view it concerns.
        if (view) {
            LogFailure(view->metaObject()->className(), [&] { view->CreateAnyView(); });
        }
    }
}

}  // namespace zidu
