#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "protocol/backend/clans.h"
#include "protocol/backend/notifications.h"
#include "shell/component.h"
#include "shell/profile_data.h"

namespace zidu {

// The signed-in backend user. It lives for the whole run; the title data and the clan flag sit on
// its entity.
struct BackendEntity : CoreComponent<Unique> {};
// The server turned this run's sign-in away, as it does a game with another server key.
struct SignInRefused : CoreComponent<Unique> {};
// The server configuration, as the backend service keeps it.
struct BackendTitleData : CoreComponent<Unique, AnyAdded> {
    std::map<std::string, std::string> values;
};

// One per push that the socket delivered, as the server declares it, for one frame: a
// notification's in the frame after it arrived.
struct BackendNotificationReceived : CoreComponent<DestroyAtCleanup> {
    api::Notification value;
};
struct BackendReceivedChannelMessage : CoreComponent<DestroyAtCleanup> {
    api::ChannelMessage value;
};

// On clan message entities.
struct BackendChannelId : CoreComponent<> {
    std::string value;
};
struct BackendUsername : CoreComponent<> {
    std::string value;
};
// The player belongs to no clan; it sits on the BackendEntity entity.
struct BackendNoClan : CoreComponent<Unique> {};

// The profile records that the views show. Nothing in the backend adds them.
struct ZiduProfileDataComponents : CoreComponent<SelfAdded> {
    ZiduProfileData value;
};
struct ZiduProfileDataUpdateComponents : CoreComponent<SelfAdded, RemoveAtCleanup> {};
struct ShowZiduProfileDataComponents : CoreComponent<SelfAdded, AnyAdded> {};
struct SelfZiduProfileDataComponents : CoreComponent<Unique> {};
struct OthersZiduProfileDataComponents : CoreComponent<> {};
struct ZiduProfileIdComponents : CoreComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&ZiduProfileIdComponents::value};
};

}  // namespace zidu
