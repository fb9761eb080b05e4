#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/rooms/server_room.h"
#include "server/rooms/shared_directory.h"

namespace zidu::server {

// Owns the rooms, and finds them by name, by what they offer and by deadline. No search looks at
// a room that it could not want, so none slows down as started matches pile up. With a shared
// directory it also files there each change of what its rooms offer and of whom they seat.
class Directory {
public:
    // What a random join must ask for to get a room of that size that lists those values: equal
    // for equal sizes and tables, whatever the order of the keys.
    static std::string OfferOf(int maxPlayers, const PropertyTable& listed);
    // What a new room offers once its creator is in.
    static std::optional<std::string> FirstOfferOf(const RoomOptions& options);

    void Share(SharedDirectory& shared) { shared_ = &shared; }
    // Files every room again, as the shared directory last heard of it.
    void Restore();

    // Who asked for a room, counted for as long as the room exists.
    struct Creator {
        std::string userId;
        std::string address;
    };

    Room& Add(const std::string& name, const RoomOptions& options, Outbox& outbox, Creator creator);
    size_t size() const { return rooms_.size(); }
    int CreatedBy(const std::string& userId) const { return CountOf(byUser_, userId); }
    int CreatedFrom(const std::string& address) const { return CountOf(byAddress_, address); }

    Room* Find(const std::string& name);
    // The oldest room with that offer and a free slot, in which the user holds none.
    Room* FindMatch(const wire::JoinRandom& wanted, const std::string& userId) const;

    // Due after any change to a room's members, openness or listed properties.
    void Refile(const Room& room);
    void Expire(Time now);

private:
    // Only creators with a live room have a count, so these stay as small as the directory.
    using Counts = std::unordered_map<std::string, int>;

    struct Entry {
        Room room;
        std::uint64_t serial;
        Creator creator;
        std::optional<std::string> offer;
        std::optional<Time> deadline;
        // As the shared directory last heard of it.
        bool filedOpen = true;
        std::optional<std::string> filedOffer;
        std::vector<std::string> filedSeats;
    };

    static int CountOf(const Counts& counts, const std::string& key);
    static void Uncount(Counts& counts, const std::string& key);
    void Unfile(Entry& entry);
    void Share(Entry& entry);

    std::map<std::string, Entry> rooms_;
    std::map<std::pair<std::string, std::uint64_t>, Room*> offers_;
    std::map<std::pair<Time, std::uint64_t>, Entry*> deadlines_;
    Counts byUser_;
    Counts byAddress_;
    std::uint64_t lastSerial_ = 0;
    SharedDirectory* shared_ = nullptr;
};

}  // namespace zidu::server
