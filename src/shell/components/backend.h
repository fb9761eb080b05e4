#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/component.h"
#include "shell/profile_data.h"

namespace zidu {

// The signed-in backend user. It lives for the whole run; the title data and the clan flag sit on
// its entity.
struct Nakama : CoreComponent<Unique> {};
// The server configuration, as the backend service keeps it.
struct NakamaTitleData : CoreComponent<Unique, AnyAdded> {
    std::map<std::string, std::string> values;
};

// One per push that the socket delivered, for the frame after it arrived. The value is the push's
// JSON as the server wrote it.
struct NakamaNotificationRecieved : CoreComponent<DestroyAtCleanup> {
    nlohmann::json value;  // {"id", "subject", "content" (JSON text), "code", "sender_id", ...}
};
struct NakamaRecievedChannelMessage : CoreComponent<DestroyAtCleanup> {
    nlohmann::json value;
};
struct NakamaReceivedStatusPresence : CoreComponent<DestroyAtCleanup> {
    nlohmann::json value;  // {"joins": [...], "leaves": [...]}
};

// On clan message entities.
struct NakamaChannelId : CoreComponent<> {
    std::string value;
};
struct NakamaUsername : CoreComponent<> {
    std::string value;
};
// The player belongs to no clan; it sits on the Nakama entity.
struct NakamaNoClan : CoreComponent<Unique> {};

// The profile records that the views show. Nothing in the backend adds them.
struct DovrekProfileDataComponents : CoreComponent<SelfAdded> {
    DovrekProfileData value;
};
struct DovrekProfileDataUpdateComponents : CoreComponent<SelfAdded, RemoveAtCleanup> {};
struct ShowDovrekProfileDataComponents : CoreComponent<SelfAdded, AnyAdded> {};
struct SelfDovrekProfileDataComponents : CoreComponent<Unique> {};
struct OthersDovrekProfileDataComponents : CoreComponent<> {};
struct DovrekProfileIdComponents : CoreComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&DovrekProfileIdComponents::value};
};

}  // namespace zidu
