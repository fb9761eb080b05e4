#pragma once

#include "platform/engine/owner.h"
#include "shell/services/game_controller.h"
#include "shell/systems.h"
#include "shell/zidu_app.h"

namespace zidu {

// Owns the systems tree and runs it once a frame.
class GameController final : public Registered<IGameController>,
                             public Singleton<GameController>,
                             private Owner,
                             private WorldAccess {
public:
    // Compiles the scene on another thread, to be ready when the loading is done.
    static void PrepareMainScene();
    // Builds the tree and the scene, which wait for StartGame().
    void BuildMainScene();
    void StartGame();

    void ReadyGameForResetContext() override;
    void UnlinkObjectLinkToPlayer() override;
    void ResetGameContext() override;
    void ClearRoomProperties() override;
    void DisconnectFromRoomServer() override;

    Feature& systems() { return systems_; }

private:
    static void CreateAnyViews();

    Feature systems_;
};

}  // namespace zidu
