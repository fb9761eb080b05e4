#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protocol/room_types.h"

// What a client and the room service say to each other. docs/protocol.md has the JSON and the
// rules.
namespace zidu::wire {

inline constexpr int kVersion = 1;
inline constexpr std::uint16_t kDefaultPort = 7413;

// Filling a table takes time that grows with the square of its length.
inline constexpr int kMaxTableEntries = 512;

inline constexpr std::chrono::seconds kHeartbeat{3};
// Two lost heartbeats and a slow answer to the third.
inline constexpr std::chrono::seconds kMaxSilence{8};
// The reason of the Error with which the server ends such a silence.
inline constexpr std::string_view kSilentTooLong = "silent for too long";

// Requests.

struct Hello {
    int version = kVersion;
    std::string userId;  // both empty for a new identity
    std::string secret;
};
struct Ping {
    double sent = 0;
};
struct JoinRandom {
    PropertyTable expected;
    int maxPlayers = 0;
};
struct Create {
    std::string name;
    RoomOptions options;
};
struct Join {
    std::string name;
};
struct Rejoin {
    std::string name;
};
struct Leave {};
struct SetRoom {
    PropertyTable properties;
};
struct SetPlayer {
    PropertyTable properties;
};
struct CloseRoom {};
struct SetTtl {
    int playerTtl = 0;
    int emptyRoomTtl = 0;
};
struct Raise {
    int code = 0;
    std::string text;
};

using Request = std::variant<Hello, Ping, JoinRandom, Create, Join, Rejoin, Leave, SetRoom,
                             SetPlayer, CloseRoom, SetTtl, Raise>;

// Reports.

struct Welcome {
    std::string userId;
    std::string secret;
};
struct Pong {
    double sent = 0;
    double time = 0;
};
struct Joined {
    int actor = 0;
    bool created = false;
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    int master = 0;
    PropertyTable properties;
    std::vector<RoomPlayer> players;
};
struct Left {};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerLeft {
    int actor = 0;
    bool inactive = false;
};
struct SlotExpired {
    int actor = 0;
};
struct MasterChanged {
    int actor = 0;
};
struct RoomChanged {
    PropertyTable properties;
};
struct PlayerChanged {
    int actor = 0;
    PropertyTable properties;
};
struct RoomClosed {};
struct Raised {
    int code = 0;
    std::string text;
    int sender = 0;
};
// The request had no effect; the connection goes on.
struct Refused {
    std::string request;
    std::string reason;
};
// The server's last word before it closes the connection.
struct Error {
    std::string reason;
};
// The room that the request found lives on another process of the same server, where a seat is
// held for the user for a while: connect to `url` under the same identity, and join it (or rejoin
// it, for a rejoin) by `name` there.
struct Redirect {
    std::string request;
    std::string name;
    std::string url;
};

using Report =
    std::variant<Welcome, Pong, Joined, Left, PlayerEntered, PlayerLeft, SlotExpired, MasterChanged,
                 RoomChanged, PlayerChanged, RoomClosed, Raised, Refused, Error, Redirect>;

}  // namespace zidu::wire
