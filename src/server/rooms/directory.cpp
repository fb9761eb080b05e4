/*
 * Keeps the rooms filed under an offer string and a deadline in ordered maps, so that a random
 * join or an expiry goes straight to those it concerns. Refile takes a room out under the keys its
 * entry remembers and files it under the current ones; Expire works from the earliest deadline on.
 * The entry's serial tells apart rooms with equal offers or deadlines. When shared_ is set, Share
 * compares an entry with what was last filed and sends only the differences.
 */
#include "server/rooms/directory.h"

#include <fmt/format.h>

#include <algorithm>

namespace zidu::server {
namespace {

// A matchmaking key without a property is left out, so the room matches joins that do not name
// that key.
std::string ListedOffer(const RoomOptions& options) {
    PropertyTable listed;
    for (const std::string& key : options.matchmakingKeys) {
        if (const PropertyValue* value = options.properties.Find(key)) {
            listed.Set(key, *value);
        }
    }
    return Directory::OfferOf(options.maxPlayers, listed);
}

}  // namespace

// For 4 players with map "ice" and lvl 7 this gives "4;3:lvl#7;3:map3:ice". Sorting makes the
// order of the keys irrelevant, and the lengths keep a ":" or ";" inside a text from passing for
// another table. The text "7" becomes "1:7", so it never equals the number, "#7;".
std::string Directory::OfferOf(int maxPlayers, const PropertyTable& listed) {
    std::vector<PropertyTable::Entry> entries(listed.begin(), listed.end());
    std::ranges::sort(entries);
    std::string offer = fmt::format("{};", maxPlayers);
    for (const auto& [key, value] : entries) {
        const auto* text = std::get_if<std::string>(&value);
        offer += fmt::format("{}:{}", key.size(), key);
        offer += text ? fmt::format("{}:{}", text->size(), *text)
                      : fmt::format("#{};", std::get<std::int32_t>(value));
    }
    return offer;
}

std::optional<std::string> Directory::FirstOfferOf(const RoomOptions& options) {
    // A room for one is full with its creator in it, so it offers nothing.
    return options.maxPlayers > 1 ? std::optional(ListedOffer(options)) : std::nullopt;
}

Room& Directory::Add(const std::string& name, const RoomOptions& options, Outbox& outbox,
                     Creator creator) {
    // The name must be free: emplace would keep the room that has it, yet the counts would have
    // gone up. They are raised before the creator is moved into the entry. No random join finds
    // the room until Refile.
    ++byUser_[creator.userId];
    ++byAddress_[creator.address];
    Entry& entry =
        rooms_.emplace(name, Entry{{name, options, outbox}, ++lastSerial_, std::move(creator)})
            .first->second;
    // As it was registered.
    entry.filedOffer = FirstOfferOf(options);
    entry.filedSeats = {entry.creator.userId};
    return entry.room;
}

Room* Directory::Find(const std::string& name) {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : &found->second.room;
}

Room* Directory::FindMatch(const wire::JoinRandom& wanted, const std::string& userId) const {
    const std::string offer = OfferOf(wanted.maxPlayers, wanted.expected);
    // Serials start at 1 and rise, so 0 comes before every room with this offer and the oldest is
    // met first.
    for (auto each = offers_.lower_bound({offer, 0});
         each != offers_.end() && each->first.first == offer; ++each) {
        if (!each->second->HasSlotOf(userId)) {
            return each->second;
        }
    }
    return nullptr;
}

void Directory::Refile(const Room& room) {
    Entry& entry = rooms_.at(room.name());
    // Must come before the new keys are set, as it finds the old places by those still in the
    // entry.
    Unfile(entry);
    if (room.TakesNewPlayers() && room.HasActivePlayer()) {
        entry.offer = ListedOffer(room.options());
        offers_[{*entry.offer, entry.serial}] = &entry.room;
    }
    entry.deadline = room.NextDeadline();
    if (entry.deadline) {
        deadlines_[{*entry.deadline, entry.serial}] = &entry;
    }
    if (shared_) {
        Share(entry);
    }
}

void Directory::Restore() {
    for (const auto& [name, entry] : rooms_) {
        shared_->Restore(name, entry.room.options().maxPlayers, entry.filedOpen, entry.filedOffer,
                         entry.filedSeats);
    }
}

void Directory::Share(Entry& entry) {
    const Room& room = entry.room;
    if (room.IsOpen() != entry.filedOpen || entry.offer != entry.filedOffer) {
        entry.filedOpen = room.IsOpen();
        entry.filedOffer = entry.offer;
        shared_->File(room.name(), entry.filedOpen, entry.filedOffer);
    }
    std::vector<std::string> seats = room.UserIds();
    // Only seats given up are reported; new ones are just remembered. From {a, b} to {b, c}, a is
    // vacated and c is kept for the next comparison.
    for (const std::string& userId : entry.filedSeats) {
        if (std::ranges::find(seats, userId) == seats.end()) {
            shared_->Vacate(room.name(), userId);
        }
    }
    entry.filedSeats = std::move(seats);
}

void Directory::Expire(Time now) {
    while (!deadlines_.empty() && deadlines_.begin()->first.first <= now) {
        Entry& entry = *deadlines_.begin()->second;
        // False means that the room is to go. One that stays is filed under its next deadline,
        // which moves it on in the map this loop reads.
        if (entry.room.Expire(now)) {
            Refile(entry.room);
        } else {
            // The maps point into the entry, so it leaves them first. The erase comes last, as the
            // name and the creator used until then live in it.
            Unfile(entry);
            if (shared_) {
                shared_->Remove(entry.room.name());
            }
            Uncount(byUser_, entry.creator.userId);
            Uncount(byAddress_, entry.creator.address);
            rooms_.erase(rooms_.find(entry.room.name()));
        }
    }
}

int Directory::CountOf(const Counts& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// The key must have a count. At 0 it is removed, so the table does not grow with every user ever
// seen.
void Directory::Uncount(Counts& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (--found->second == 0) {
        counts.erase(found);
    }
}

void Directory::Unfile(Entry& entry) {
    // The exchange clears the key, so a second call finds nothing to erase.
    if (const auto offer = std::exchange(entry.offer, std::nullopt)) {
        offers_.erase({*offer, entry.serial});
    }
    if (const auto deadline = std::exchange(entry.deadline, std::nullopt)) {
        deadlines_.erase({*deadline, entry.serial});
    }
}

}  // namespace zidu::server
