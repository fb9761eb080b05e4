/*
 * Builds the one tree of systems that the game controller initialises once and then executes and
 * cleans up each frame. Local builders group the catalog's mirrors, the booster transactions and
 * the match, and AllFeature sets them among the features of the other subjects. Features pass data
 * on through the shared worlds and not through calls, so the place of an Add decides whether a
 * change is seen in the same frame or the next.
 */
#include "app/composition.h"
#include "backend/backend_features.h"
#include "backend/title_data_features.h"
#include "bots/bots_features.h"
#include "economy/economy_features.h"
#include "economy/shop/shop_features.h"
#include "match/boosters/boosters.h"
#include "match/flow/flow_features.h"
#include "match/maps/maps.h"
#include "match/match_features.h"
#include "monetisation/monetisation_features.h"
#include "platform/ecs/generated_systems.h"
#include "progression/progression_features.h"
#include "rooms/rooms_features.h"
#include "services/services_features.h"
#include "social/clans/clan_features.h"
#include "social/social_features.h"

namespace zidu {
namespace {

// Runs `make` for each world, in the order in which their events reach the views.
Feature ForEachWorld(Feature (*make)(ecs::Storage&)) {
    // `make` is a plain function pointer, so it cannot carry captured state. It runs four times
    // while the tree is built, once for each world's storage, and not again during the frames.
    Contexts& contexts = Contexts::SharedInstance();
    Feature feature;
    feature.Add(make(contexts.game.storage()));
    feature.Add(make(contexts.foundation.storage()));
    feature.Add(make(contexts.core.storage()));
    feature.Add(make(contexts.ui.storage()));
    return feature;
}

// The game's own view of the catalog, built from the foundation world in the same frame.
Feature ZiduEconomyFeature() {
    // The mirror is the parent here: the features below are appended behind the systems it already
    // holds, so they read a catalog that is up to date for the frame.
    Feature catalog = CatalogMirrorFeature();
    catalog.Add(MapCatalogueFeature());
    catalog.Add(CurrencyMirrorFeature());

    catalog.Add(ProfileItemsFeature());
    catalog.Add(ShopTabsFeature());

    catalog.Add(BeforeGameBoostersFeature());

    catalog.Add(TableBackgroundFeature());

    catalog.Add(BoosterQuantityMirrorFeature());

    catalog.Add(TimedBoosterIntakeFeature());
    return catalog;
}

// The purchase and use of boosters.
Feature GameTransactionFeature() {
    Feature transactions;
    transactions.Add(UseBoostersFeature());

    transactions.Add(BoosterPurchaseFeature());

    transactions.Add(BoosterUseCountFeature());
    return transactions;
}

// The match. A change that arrives is read, and acted on, in one frame.
Feature LogicFeature() {
    Feature logic;
    logic.Add(InitialInCoreContextFeature());
    logic.Add(RoomReplayFeature());

    logic.Add(OfflineRestoreFeature());

    logic.Add(LoadFromPrefsFeature());

    logic.Add(SeatReaderFeature());

    logic.Add(PlayersSpotFeature());

    logic.Add(RoomStateFeature());
    logic.Add(OwedStepFeature());

    logic.Add(SelfLeaveFeature());
    logic.Add(ReconnectFeature());
    logic.Add(StartGameFeature());

    logic.Add(CardFeature());
    logic.Add(EndGameFeature());

    logic.Add(MapsFeature());

    logic.Add(BoostersFeature());

    logic.Add(DealCardFeature());
    logic.Add(BotFeature());
    logic.Add(ZiduFeature());

    logic.Add(TimeOutFeature());

    // Behind the bots and the time-out, so that what either writes reaches the turn in the same
    // frame.
    logic.Add(TurnFeature());
    logic.Add(RoundFeature());

    logic.Add(PayoutFeature());
    return logic;
}

}  // namespace

// The order of every system. What a later one raises for an earlier one waits a frame.
Feature AllFeature() {
    Feature all;
    all.Add(BackendFeature());
    all.Add(ZiduBackendFeature());
    all.Add(LeaderboardFeature());

    all.Add(ClanFeature());
    all.Add(ZiduClanFeature());

    all.Add(EconomyFeature());

    all.Add(TimeFeature());

    all.Add(RoomServerFeature());

    all.Add(FakeOnlineFeature());

    all.Add(ZiduEconomyFeature());
    all.Add(GameTransactionFeature());

    all.Add(SetPlayerPropertiesFeature());

    all.Add(ActiveTilePassFeature());
    all.Add(LevelUnlocksFeature());

    // Behind the catalog and the booster transactions, whose changes the match then sees without a
    // frame's delay.
    all.Add(LogicFeature());
    all.Add(ShopFeature());
    all.Add(StorePurchaseFeature());

    all.Add(LevelUpFeature());

    all.Add(CardGameDailyGiftFeature());

    all.Add(TilePassFeature());

    all.Add(SetCustomRoomPropertiesFeature());

    all.Add(StatisticsFeature());

    all.Add(SetPreferencesFeature());
    all.Add(PrimaryEventsFeature());
    all.Add(PrimaryUserPropertiesFeature());

    all.Add(ConnectionLostFeature());

    all.Add(RateUsFeature());
    all.Add(AudioFeature());
    all.Add(HapticsFeature());

    // This far down it sees what the features above wrote in this frame. ZiduBackendFeature, near
    // the top, would see the same changes a frame later.
    all.Add(LateZiduBackendFeature());

    // Behind the features above, so that their changes reach the views in the frame that made
    // them. Moved up, the events would miss whatever came after them until the next frame.
    all.Add(ForEachWorld(ecs::EventSystems));
    all.Add(ForEachWorld(ecs::CleanupSystems));

    // These two come last, so that what they do to a match falls after the other features have
    // finished the frame, and not between two of them.
    all.Add(PauseAndResumeFeature());
    all.Add(ResetAndEndMatchFeature());
    return all;
}

}  // namespace zidu
