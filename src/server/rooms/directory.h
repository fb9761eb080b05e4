#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "server/rooms/server_room.h"

namespace zidu::server {

// Owns the rooms, and finds them by name, by what they offer and by deadline. No search looks at
// a room that it could not want, so none slows down as started matches pile up.
class Directory {
public:
    Room& Add(const std::string& name, const RoomOptions& options, Outbox& outbox);
    size_t size() const { return rooms_.size(); }

    Room* Find(const std::string& name);
    // The oldest room with that offer and a free slot, in which the user holds none.
    Room* FindMatch(const wire::JoinRandom& wanted, const std::string& userId) const;

    // Due after any change to a room's members, openness or listed properties.
    void Refile(const Room& room);
    void Expire(Time now);

private:
    struct Entry {
        Room room;
        std::uint64_t serial;
        std::optional<std::string> offer;
        std::optional<Time> deadline;
    };

    void Unfile(Entry& entry);

    std::map<std::string, Entry> rooms_;
    std::map<std::pair<std::string, std::uint64_t>, Room*> offers_;
    std::map<std::pair<Time, std::uint64_t>, Entry*> deadlines_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace zidu::server
