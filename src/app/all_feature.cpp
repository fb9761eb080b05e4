#include "app/composition.h"
#include "platform/ecs/generated_systems.h"
#include "rooms/rooms_features.h"
#include "services/services_features.h"

namespace zidu {
namespace {

// Runs `make` for each world, in the order in which their events reach the views.
Feature ForEachWorld(Feature (*make)(ecs::Storage&)) {
    Contexts& contexts = Contexts::sharedInstance();
    Feature feature;
    feature.Add(make(contexts.game.storage()));
    feature.Add(make(contexts.foundation.storage()));
    feature.Add(make(contexts.core.storage()));
    feature.Add(make(contexts.ui.storage()));
    return feature;
}

// The match. A change that arrives is read, and acted on, in one frame.
Feature LogicFeature() {
    Feature logic;
    // InitialInCoreContextFeature, RoomPropertiesAfterReconnectSystem

    logic.Add(OfflineRestoreFeature());

    // LoadFromPrefsFeature

    logic.Add(SeatReaderFeature());

    // PLayersSpotFeature

    // CreateComponentFromRoomPropertiesSystem

    // BackToMainWhenSelfPLayerLeaveSystem, ReconnectFeature, StartGameFeature

    // CardFeature, EndGameFeature

    // MapsFeature

    // BoostersFeature

    // DealCardFeature, BotFeature, ZiduFeature

    // TimeOutFeature

    // TurnFeature, RoundFeature

    // GiveTheWinnerMapPriceSystem
    return logic;
}

}  // namespace

// The order of every system. What a later one raises for an earlier one waits a frame.
Feature AllFeature() {
    Feature all;
    // GameFoundationFeature

    // TimeFeature

    all.Add(PhotonFeature());

    // AddFakeOnlineBotsSystem

    // _ZiduGameFoundationFeature

    // GameTransactionFeature

    all.Add(SetPlayerPropertiesFeature());

    // VididuSidePackagesFeature

    all.Add(LogicFeature());
    // ShopFeature

    // LevelUpFeature, CardGameDailyGiftFeature

    // SetCustomRoomPropertiesFeature

    // StatisticsFeature

    // SetPlayerPrefsFeature

    // ConnectionLostFeature

    // RateUsFeature
    all.Add(AudioFeature());
    all.Add(HapticsFeature());

    all.Add(ForEachWorld(ecs::EventSystems));
    all.Add(ForEachWorld(ecs::CleanupSystems));

    // PauseAndResumeHandlerSystem, ResetAndEndMatchFeature
    return all;
}

}  // namespace zidu
