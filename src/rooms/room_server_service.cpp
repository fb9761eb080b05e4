/*
 * Stands between the room client and the game's readers of room properties. A write goes into
 * latest_ and then to the room; a change from the room passes through Take, at once or by way of
 * held_, into latest_ and on to the reader as RoomPropertiesThatChanged entities. revision_ moves
 * on with each update of latest_. The rest chooses the room: its size, its properties, its name,
 * and the way back into it.
 */
#include "rooms/room_server_service.h"

#include <algorithm>

#include "shell/components/connection.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/config/game_config_service.h"
#include "shell/local_settings.h"
#include "shell/room_properties_keys.h"
#include "shell/stored_preference.h"

namespace zidu {
namespace {

constexpr Seconds kReportDelay = 0.1s;
constexpr int kHalalRoomSize = 2;

// Splits 128 random bits into groups of 8, 4, 4, 4 and 12 hex digits: a high of 0x0123456789abcdef
// gives 01234567-89ab-cdef, and low fills the last two groups.
std::string NewGuid(Random& random) {
    const std::uint64_t high = random.Bits();
    const std::uint64_t low = random.Bits();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xffff, low >> 48, low & 0xffff'ffff'ffff);
}

}  // namespace

RoomServerService::RoomServerService() {
    client_.onRoomPropertiesChanged.Subscribe(*this, [this](const PropertyTable& changes) {
        // Once something is held, later changes queue behind it even if their own keys are free,
        // or they would overtake it.
        if (core.Has<OnlineGame>() && (!held_.empty() || IsUnread(changes))) {
            held_.push_back(changes);
            ReleaseHeld();
        } else {
            Take(changes);
        }
    });
    client_.onJoinedRoom.Subscribe(*this, [this] {
        pendingReports_.CancelAll();
        held_.clear();
        // The cancelled callbacks would have counted this down, so it is reset by hand.
        unreadWrites_ = 0;
        latest_.Join(client_.CurrentRoom()->properties);
        ++revision_;
    });
}

void RoomServerService::SetRoomProperties(RoomKey key, std::string value) {
    if (client_.CurrentRoom() == nullptr) {
        return;
    }
    // Must come before the client call: offline the change returns inside that call, and Report
    // has to find the pending write to remove it. An entry left behind would shut out other values
    // for that key.
    latest_.Write(key.str(), value);
    ++revision_;
    const PropertyTable change{{key.str(), std::move(value)}};
    client_.SetRoomProperties(change);
    // Offline needs no echo here, because Take already reports the returning change with the same
    // delay.
    if (core.Has<OnlineGame>()) {
        ReportLater(change);
    }
}

void RoomServerService::SetPlayerProperties(Key<RoomPlayer> key, std::string value) {
    client_.SetPlayerProperties({{key.str(), std::move(value)}});
}

void RoomServerService::Take(const PropertyTable& changes) {
    latest_.Report(changes);
    ++revision_;
    if (core.Has<OnlineGame>()) {
        Report(changes);
    } else {
        ReportLater(changes);
    }
}

bool RoomServerService::IsUnread(const PropertyTable& changes) const {
    return std::ranges::any_of(game.With<RoomPropertiesThatChanged>(), [&](GameEntity unread) {
        return changes.Find(unread.Get<RoomPropertiesThatChanged>().key) != nullptr;
    });
}

// Waits for the frame after the reader has been through the changes that stand in the way.
void RoomServerService::ReleaseHeld() {
    if (release_.IsActive()) {
        return;
    }
    release_ = pendingReports_.After(Seconds::zero(), [this] {
        // Cleared first, so that the ReleaseHeld call below is not turned away by its own check.
        release_ = {};
        if (client_.CurrentRoom() == nullptr) {
            held_.clear();
        }
        // Each Take makes its keys unread again. With x=2, x=3 and y=1 held, x=2 is taken, x=3
        // then stops the loop, and y=1 waits behind it.
        while (!held_.empty() && !IsUnread(held_.front())) {
            Take(held_.front());
            held_.pop_front();
        }
        if (!held_.empty()) {
            ReleaseHeld();
        }
    });
}

void RoomServerService::Report(const PropertyTable& changes) {
    for (const auto& [key, value] : changes) {
        game.Create<RoomPropertiesThatChanged>(key, TextOf(value));
    }
}

// A change belongs to its room: it is dropped once that has been left, or another joined.
void RoomServerService::ReportLater(const PropertyTable& changes) {
    ++unreadWrites_;
    // The table is captured by value, since the caller's may be gone when the delay ends. The
    // count drops even if the room has been left.
    pendingReports_.After(kReportDelay, [this, changes] {
        --unreadWrites_;
        if (client_.CurrentRoom() != nullptr) {
            Report(changes);
        }
    });
}

CoreEntity RoomServerService::SelectedMapEntity() const {
    return core.EntityWith<&Map::value>(core.Get<SelectedMap>().value);
}

int RoomServerService::ExpectedRoomSize() const {
    return GameConfigService::instance().config.isFullOnlinePossible
               ? SelectedMapEntity().Get<PlayerAmount>().value
               : kHalalRoomSize;
}

PropertyTable RoomServerService::GetRoomPropertyForJoinRoom() const {
    const CoreEntity map = SelectedMapEntity();
    // As a filter, this stops matching a room once its StartGame is no longer "No".
    return {{"M", "1"},
            {RoomPropertiesKeys::StartGame.str(), "No"},
            {"RoomNumberOfPlayers", ExpectedRoomSize()},
            {"RoomMapReward", ToStoredText(map.Get<MapReward>().value)},
            {"RoomRounds", ToStoredText(map.Get<MapRounds>().value)},
            {"RoomVersion", "0.0.1"},
            {"DevRoom", ToStoredText(GameConfigService::instance().testGame)},
            {"Game", "Zidu"}};
}

void RoomServerService::CreateRoom() {
    const ZiduConfig& config = GameConfigService::instance().config;
    RoomOptions options{.maxPlayers = ExpectedRoomSize(),
                        .playerTtl = config.playerTTL,
                        .emptyRoomTtl = config.emptyRoomTTL,
                        .properties = GetRoomPropertyForJoinRoom()};
    // Every property is listed for matchmaking, as the random join filters on all of them.
    for (const auto& [key, value] : options.properties) {
        options.matchmakingKeys.push_back(key);
    }
    client_.CreateRoom(core.Has<OnlineGame>() ? NewGuid(engine.random) : "OfflineGame", options);
}

void RoomServerService::Reconnect() {
    const Preferences& preferences = engine.preferences;
    const bool wasOnline = ReadPreference(LocalSetting::LastGameModeIsOnline, false);
    if (!wasOnline) {
        client_.JoinRoom("OffLine Game");
    } else if (preferences.HasKey(LocalSetting::LastRoomName)) {
        client_.RejoinRoom(preferences.GetString(LocalSetting::LastRoomName));
    } else {
        core.Create<BackToMainMenu>();
    }
}

}  // namespace zidu
