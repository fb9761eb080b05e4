/*
 * Describes each message once, as an op name and a list of named references to the message's own
 * members, so that one description serves both directions of the codec. LayoutOf is overloaded by
 * message type and returns a Layout, whose tuple holds one Field for each member on the wire.
 * Writing a value through a Field therefore changes the message itself. The values are not copied,
 * so a layout must not outlive its message. The strings are the wire format: a member can be
 * renamed freely, but a changed string has to change on both sides.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "protocol/messages.h"

// The JSON spelling of each message, from which the codec both writes and reads it.
namespace zidu::wire {

template <class Value>
struct Field {
    std::string_view name;
    Value& value;
};

// Value is taken from the member's own type: Field{"actor", m.actorNumber} becomes a Field of int
// bound to actorNumber, not to a copy of it.
template <class Value>
Field(std::string_view, Value&) -> Field<Value>;

// The member types are part of the layout's type, so the fields can be walked at compile time, in
// the order in which LayoutOf lists them.
template <class... Values>
struct Layout {
    // The list may be empty: Layout("leave") gives a layout with an empty tuple.
    explicit Layout(std::string_view name, Field<Values>... list) : op(name), fields(list...) {}

    std::string_view op;  // empty for an object inside a message
    std::tuple<Field<Values>...> fields;
};

inline auto LayoutOf(RoomPlayer& m) {
    return Layout("", Field{"actor", m.actorNumber}, Field{"userId", m.userId},
                  Field{"inactive", m.isInactive}, Field{"properties", m.properties});
}

inline auto LayoutOf(Hello& m) {
    return Layout("hello", Field{"version", m.version}, Field{"userId", m.userId},
                  Field{"secret", m.secret});
}
inline auto LayoutOf(Ping& m) { return Layout("ping", Field{"sent", m.sent}); }
inline auto LayoutOf(JoinRandom& m) {
    return Layout("joinRandom", Field{"expected", m.expected}, Field{"maxPlayers", m.maxPlayers});
}
// Flattens the options: their fields stand beside name, not in an object of their own. options has
// to be a reference, since Fields bound to a local copy would dangle once this returns.
inline auto LayoutOf(Create& m) {
    RoomOptions& options = m.options;
    return Layout(
        "create", Field{"name", m.name}, Field{"maxPlayers", options.maxPlayers},
        Field{"playerTtl", options.playerTtl}, Field{"emptyRoomTtl", options.emptyRoomTtl},
        Field{"properties", options.properties}, Field{"matchmakingKeys", options.matchmakingKeys});
}
inline auto LayoutOf(Join& m) { return Layout("join", Field{"name", m.name}); }
inline auto LayoutOf(Rejoin& m) { return Layout("rejoin", Field{"name", m.name}); }
// With no fields to bind, the parameter serves to pick the overload and needs no name.
inline auto LayoutOf(Leave&) { return Layout("leave"); }
inline auto LayoutOf(SetRoom& m) { return Layout("setRoom", Field{"properties", m.properties}); }
inline auto LayoutOf(SetPlayer& m) {
    return Layout("setPlayer", Field{"properties", m.properties});
}
inline auto LayoutOf(CloseRoom&) { return Layout("closeRoom"); }
inline auto LayoutOf(SetTtl& m) {
    return Layout("setTtl", Field{"playerTtl", m.playerTtl}, Field{"emptyRoomTtl", m.emptyRoomTtl});
}
inline auto LayoutOf(Raise& m) {
    return Layout("raise", Field{"code", m.code}, Field{"text", m.text});
}

inline auto LayoutOf(Welcome& m) {
    return Layout("welcome", Field{"userId", m.userId}, Field{"secret", m.secret});
}
inline auto LayoutOf(Pong& m) {
    return Layout("pong", Field{"sent", m.sent}, Field{"time", m.time});
}
inline auto LayoutOf(Joined& m) {
    return Layout("joined", Field{"actor", m.actor}, Field{"created", m.created},
                  Field{"name", m.name}, Field{"maxPlayers", m.maxPlayers}, Field{"open", m.open},
                  Field{"master", m.master}, Field{"properties", m.properties},
                  Field{"players", m.players});
}
inline auto LayoutOf(Left&) { return Layout("left"); }
inline auto LayoutOf(PlayerEntered& m) {
    return Layout("playerEntered", Field{"player", m.player});
}
inline auto LayoutOf(PlayerLeft& m) {
    return Layout("playerLeft", Field{"actor", m.actor}, Field{"inactive", m.inactive});
}
inline auto LayoutOf(SlotExpired& m) { return Layout("slotExpired", Field{"actor", m.actor}); }
inline auto LayoutOf(MasterChanged& m) { return Layout("masterChanged", Field{"actor", m.actor}); }
inline auto LayoutOf(RoomChanged& m) {
    return Layout("roomChanged", Field{"properties", m.properties});
}
inline auto LayoutOf(PlayerChanged& m) {
    return Layout("playerChanged", Field{"actor", m.actor}, Field{"properties", m.properties});
}
inline auto LayoutOf(RoomClosed&) { return Layout("roomClosed"); }
inline auto LayoutOf(Raised& m) {
    return Layout("raised", Field{"code", m.code}, Field{"text", m.text},
                  Field{"sender", m.sender});
}
inline auto LayoutOf(Refused& m) {
    return Layout("refused", Field{"request", m.request}, Field{"reason", m.reason});
}
inline auto LayoutOf(Error& m) { return Layout("error", Field{"reason", m.reason}); }
inline auto LayoutOf(Redirect& m) {
    return Layout("redirect", Field{"request", m.request}, Field{"name", m.name},
                  Field{"url", m.url});
}

}  // namespace zidu::wire
