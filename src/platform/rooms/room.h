#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/key.h"
#include "protocol/room_types.h"

namespace zidu {

inline std::optional<std::string> TextOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

struct Room;
using RoomKey = Key<Room>;

// The room as this client knows it.
struct Room {
    // None when the key is absent or holds an integer.
    const std::string* Find(RoomKey key) const { return properties.FindText(key.text()); }

    std::string name;
    PropertyTable properties;
    std::vector<RoomPlayer> players;  // by actor number
    int masterActorNumber = 0;
    int maxPlayers = 0;
    bool isOpen = true;
};

enum class DisconnectCause {
    None = 0,
    ExceptionOnConnect = 1,
    Exception = 4,
    ServerTimeout = 5,
    ClientTimeout = 6,
    DisconnectByServerLogic = 7,
    InvalidAuthentication = 9,
    DisconnectByClientLogic = 15,
};

std::string_view NameOf(DisconnectCause cause);

}  // namespace zidu
