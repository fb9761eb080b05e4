#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zidu::server {

// Why a join or a create had no effect, as the players read it.
inline constexpr std::string_view kNoMatch = "no match";
inline constexpr std::string_view kNoSuchRoom = "no such room";
inline constexpr std::string_view kClosedOrFull = "room closed or full";
inline constexpr std::string_view kNoSlot = "no slot to return to";
inline constexpr std::string_view kNameTaken = "name taken";
inline constexpr std::string_view kDirectoryUnavailable = "the room directory does not answer";

// The rooms of all the processes that share one database, so that matchmaking is global. A room
// lives in the memory of the process that created it; a seat is one of its slots, or one taken
// for a player on the way to it from another process. Seats are taken here, under a lock on the
// room's row, so no room gets more than its players however many processes ask at once.
//
// Answers come later, on the room service's thread. The writes take effect in the order in which
// they were made, each after the requests made before it.
class SharedDirectory {
public:
    struct Place {
        enum class Kind {
            kHere,       // a room of this process, where a seat is now the user's
            kElsewhere,  // a room of the process at `url`, where a seat is held for the user
            kNone,       // nothing for the user, for `refusal`
        };
        Kind kind = Kind::kNone;
        std::string room;
        std::string url;
        std::string_view refusal;
    };
    using Answer = std::function<void(Place)>;

    virtual ~SharedDirectory() = default;

    // The oldest room of any live process that offers exactly `offer` and has a free seat, in
    // which the user holds none. Taking a seat there, it never answers "no match" while such a
    // room exists but another process holds its row: it waits its turn.
    virtual void Match(const std::string& offer, const std::string& userId, Answer answer) = 0;
    // In the named room: the user's own seat, or, with `mayTakeFree`, a free one of an open room.
    virtual void Seat(const std::string& room, const std::string& userId, bool mayTakeFree,
                      Answer answer) = 0;
    // Files a new room of this process, with a seat for its creator; kNone when a room of that
    // name lives anywhere.
    virtual void Register(const std::string& room, int maxPlayers,
                          const std::optional<std::string>& offer, const std::string& userId,
                          Answer answer) = 0;

    // A room of this process: whether it takes players by name, and what it offers to a random
    // join (none while it takes none).
    virtual void File(const std::string& room, bool open,
                      const std::optional<std::string>& offer) = 0;
    // The user's slot in a room of this process is free.
    virtual void Vacate(const std::string& room, const std::string& userId) = 0;
    virtual void Remove(const std::string& room) = 0;
    // A room of this process that the directory lost when this process was taken for dead, filed
    // again with its seats, unless another has taken its name since.
    virtual void Restore(const std::string& room, int maxPlayers, bool open,
                         const std::optional<std::string>& offer,
                         const std::vector<std::string>& seats) = 0;
};

}  // namespace zidu::server
