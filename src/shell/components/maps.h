#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

enum class MapGameModeType { Online = 0, Offline = 1 };

struct Map : CoreComponent<SelfAdded, AnyAdded> {
    int value = 0;
    static constexpr std::tuple kPrimaryKeys{&Map::value};
};
struct MapModeType : CoreComponent<> {
    MapGameModeType value{};
};
struct MapPrice : CoreComponent<> {
    int value = 0;
};
struct MapReward : CoreComponent<> {
    int value = 0;
};
// The hand points that win a match.
struct MapRounds : CoreComponent<> {
    int value = 0;
};
struct MapScore : CoreComponent<> {
    int value = 0;
};
struct MapTilePassReward : CoreComponent<SelfAdded> {
    int value = 0;
};
struct MapTransactionKeys : CoreComponent<> {
    std::string entryKey;
    std::string rewardKey;
    std::string loseKey;
};
struct PlayerAmount : CoreComponent<> {
    int value = 0;
};

// All three hold a map's id.
struct SelectedMap : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct SelectMapBeforeSelectBooster : CoreComponent<Unique> {
    int value = 0;
};
struct RequestToUseMap : GameComponent<Unique, DestroyAtCleanup> {
    int value = 0;
};

// On the holder of JoinedRoom: this client has paid its way into that room.
struct EntryFeePaid : GameComponent<> {};

// One entity for each check that has not been answered yet.
struct CheckingInternet : CoreComponent<AnyAdded, AnyRemoved> {};
struct ShowNoInternet : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct ShowComingSoonView : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};

}  // namespace zidu
