#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/economy/definitions.h"
#include "shell/component.h"

namespace zidu {

// Season state.
struct TilePassActive : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
// Stays until a reset, so the level hook asks for one load between two resets.
struct RequestLoadTilePass : CoreComponent<Unique> {};
// Raised on a new entity by every accepted start; only its addition is read.
struct RequestStartTilePass : CoreComponent<> {};
struct TilePassTimer : CoreComponent<Unique> {};
struct TilePassReverseTimer : CoreComponent<AnyAdded> {
    std::chrono::milliseconds value{};
};
// Seconds.
struct TilepassDeltaTime : CoreComponent<Unique> {
    float value = 0;
};
struct TilePassDestroy : CoreComponent<DestroyAtCleanup> {};
struct TilePassEndRewards : CoreComponent<Unique> {};
struct TilePassOnBoardingMode : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

// Fuel and the plane.
struct AddTilePass : GameComponent<DestroyAtCleanup> {
    int value = 0;
};
struct TilePassFuelCount : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
// A free-track tile index.
struct TilePassNextRewardIndex : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct TilePassRewardReady : CoreComponent<Unique> {};
// On a tile: fly the plane there.
struct TilePassPlane : CoreComponent<SelfAdded, AnyAdded, RemoveAtCleanup> {};
// On a tile, once its landing is over; never cleared.
struct PlaneAnimationEnd : CoreComponent<> {};
struct TilePassRewardsInstantiated : CoreComponent<Unique, AnyAdded> {};
// A step was bought or the plane is in the air; cleared by the landing.
struct TilePassStepUnderWay : CoreComponent<Unique> {};

// Tiles. The free and the paid tile of one row share the index.
struct TilePassTransactionFreeIndex : CoreComponent<> {
    int value = 0;
    static constexpr std::tuple kPrimaryKeys{&TilePassTransactionFreeIndex::value};
};
struct TilePassTransactionVIPIndex : CoreComponent<> {
    int value = 0;
    static constexpr std::tuple kPrimaryKeys{&TilePassTransactionVIPIndex::value};
};
// Fuel to move onto the tile; absent on tile 0.
struct TilePassTransactionCost : CoreComponent<> {
    std::int64_t value = 0;
};
struct TilePassTransactionCurrencyPayout : CoreComponent<> {
    const economy::TradableDefinition* payout = nullptr;
    std::int64_t amount = 0;
};
struct TilePassTransactionItemPayout : CoreComponent<> {
    std::vector<const economy::TradableDefinition*> payout;
    std::vector<std::int64_t> amount;
};
// Payout entries, only when 2 or more.
struct TilePassTransactionBox : CoreComponent<> {
    int value = 0;
};
struct TilePassGiveReward : CoreComponent<SelfAdded> {};
struct TilePassClaimed : CoreComponent<SelfAdded> {};
// A claim bought and not yet reported.
struct TilePassClaiming : CoreComponent<> {};
struct ShowTilePassFloatingReward : CoreComponent<SelfAdded, RemoveAtCleanup> {
    const economy::BaseTransaction* value = nullptr;
};
// Requests go with their handling, not at the end of the frame: a view makes them after the
// frame's systems have run.
struct TilePassClickClaimIndex : CoreComponent<> {
    int value = 0;
};
struct TilePassRewardVIP : CoreComponent<> {};
struct TilePassClickClaimAll : CoreComponent<> {};

// Paid passes.
struct TilePassVIPActive : CoreComponent<Unique, AnyAdded> {};
struct TilePassSuperVIPActive : CoreComponent<Unique, AnyAdded> {};
struct TilePassBuyVIP : CoreComponent<> {};
struct TilePassBuySuperVIP : CoreComponent<> {};

// The badge.
struct TilePassNotificationCount : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
// Tiles predicted and not yet on the badge.
struct TilePassAddNotification : CoreComponent<Unique> {
    int value = 0;
};
struct TilePassNotificationFuelCount : CoreComponent<Unique> {
    int value = 0;
};
struct TilePassNotificationNextRewardIndex : CoreComponent<Unique> {
    int value = 1;
};
struct TilePassFuelAnimationEnd : CoreComponent<> {};

// Coming back from a match; the first lasts a frame.
struct TilePassCloseGame : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct TilePassWinGameToMainMenu : CoreComponent<Unique> {};

}  // namespace zidu
