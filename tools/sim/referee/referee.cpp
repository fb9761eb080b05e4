/*
 * Keeps one rule-checking table per room, feeds it the room's writes and holds on to the first
 * fault of the match. Attend tracks which clients are heard where, which serves the report of a
 * winner that was not written. BeginMatch comes first, since new tables take their target from it,
 * and Finish last.
 */
#include "sim/referee/referee.h"

#include <fmt/format.h>

namespace zidu::sim {

void Referee::BeginMatch(int target) {
    target_ = target;
    rooms_.clear();
    fault_.reset();
}

Referee::Watched& Referee::Watch(const std::string& room) {
    return rooms_.try_emplace(room, Watched{referee::Table(target_), {}, {}}).first->second;
}

void Referee::Record(const std::string& room, Seconds time, const PropertyTable& writes,
                     std::string_view writer) {
    if (fault_) {
        return;
    }
    Watched& watched = Watch(room);
    if (auto fault = watched.table.Take(writes, time, writer)) {
        fault_ = fmt::format("at {:.2f} s, {}", time.count(), *fault);
    }
    // A write can decide the match while clients are already in the room, so the witness is sought
    // here as well as in Attend.
    SeeWitness(watched, time);
}

void Referee::Attend(int client, const Presence& presence, Seconds time) {
    // Removed from each room first, so a client is heard in one room at most.
    for (auto& [room, watched] : rooms_) {
        watched.heard.erase(client);
    }
    if (presence.heard) {
        Watched& watched = Watch(presence.room);
        watched.heard.insert(client);
        SeeWitness(watched, time);
    }
}

void Referee::SeeWitness(Watched& watched, Seconds time) {
    if (!watched.witness && !watched.heard.empty() && watched.table.IsDecided()) {
        watched.witness.emplace(*watched.heard.begin(), time);
    }
}

void Referee::Finish() {
    for (const auto& [room, watched] : rooms_) {
        auto fault = watched.table.Close();
        if (!fault || fault_) {
            continue;
        }
        fault_ =
            watched.witness
                ? fmt::format("{}, though client {} was in the room at {:.2f} s", *fault,
                              watched.witness->first, watched.witness->second.count())
                : fmt::format("{}, and nobody was heard in the room after the last points", *fault);
    }
}

}  // namespace zidu::sim
