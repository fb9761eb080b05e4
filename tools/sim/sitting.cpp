/*
 * Plays matches in a row on one virtual clock with one set of clients, and turns an exception from
 * a match into the text PlayMatch returns. The constructor wires the clients to the virtual
 * network, to real server processes or to neither. PlayMatch launches them once, then for each
 * match picks a map, steps the simulation until every person is done, and judges the outcome. Room
 * writes arrive through callbacks in Record, which feeds the referee, the trace and the stall
 * timer.
 */
#include "sim/sitting.h"

#include "match/maps/maps.h"
#include "shell/room_properties_keys.h"
#include "support/harness/online_setup.h"

namespace zidu::sim {
namespace {

// A match has stalled when its room has been silent for so long, or it has gone on for so long.
constexpr Seconds kLongestSilence = 5min;
constexpr Seconds kLongestMatch = 3h;

constexpr Seconds kJitter = 120ms;

}  // namespace

Sitting::Sitting(const Options& options, std::uint64_t seed, Trace& trace)
    : options_(options), trace_(trace), simulation_(seed) {
    if (options.servers > 0) {
        servers_.emplace(options.servers);
        lockstep_.emplace(simulation_, servers_->urls().front());
        lockstep_->onReport = [this](size_t line, const wire::Report& report) {
            if (line != 0) {
                return;
            }
            if (const auto* joined = std::get_if<wire::Joined>(&report)) {
                heardRoom_ = joined->name;
            } else if (const auto* changed = std::get_if<wire::RoomChanged>(&report)) {
                Record(heardRoom_, changed->properties);
            }
        };
    } else if (options.mode.online) {
        network_.emplace(simulation_);
        network_->roundTrip = std::chrono::milliseconds(options.latencyMs);
        network_->jitter = options.faults ? kJitter : 0s;
        network_->service.onWrite = [this](const auto& room, auto writer, const auto& writes) {
            Record(room.name(), writes, writer);
        };
    }
    if (!options.backend.empty()) {
        boards_.emplace(simulation_, *KeptBoards::StoreNamed(options.backend));
    }
    for (int number = 1; number <= options.mode.people; ++number) {
        Participant& participant = participants_.emplace_back(simulation_, number);
        if (boards_) {
            boards_->SignIn(participant);
        }
        if (network_) {
            participant.line = &network_->Plug(participant.client);
        } else if (lockstep_) {
            const auto& urls = servers_->urls();
            // Client numbers start at 1 and wrap round the processes: four clients on three
            // processes get 0, 1, 2 and 0.
            lockstep_->Plug(participant.client, urls[(number - 1) % urls.size()]);
        }
        if (options.mode.halal) {
            UseHalalMode(participant.client);
        }
        participant.client.options.localRoomObserver = [this, number](const auto& writes) {
            Record(fmt::format("local {}", number), writes);
        };
        if (options.faults) {
            // The predicate keeps a reference to the participant. participants_ is a deque, so
            // adding later ones leaves it valid, which a vector would not.
            faults_.emplace_back(simulation_, participant,
                                 [this, &participant] { return DoesAnotherStay(participant); });
        }
    }
}

std::optional<std::string> Sitting::PlayMatch(int number) {
    try {
        // Clients stay launched between matches, so only the first call launches them. The map
        // goes by this count too, not by `number`, which only labels the trace and the
        // screenshots.
        if (++played_ == 1) {
            Launch();
        }
        BeginMatch(number);
        RunMatch();
        Judge();
        return std::nullopt;
    } catch (const std::exception& failure) {
        if (const char* folder = std::getenv("ZIDU_SCREENSHOTS")) {
            SaveScreens(std::filesystem::path(folder) / fmt::format("match{}", number));
        }
        return failure.what();
    }
}

void Sitting::Launch() {
    for (Participant& participant : participants_) {
        participant.StartGame();
    }
    const auto isLoading = [](Participant& each) { return each.client.IsLoading(); };
    if (!simulation_.RunUntil([&] { return std::ranges::none_of(participants_, isLoading); })) {
        throw std::runtime_error("the loading screen stayed");
    }
}

void Sitting::BeginMatch(int number) {
    Client& client = participants_.front().client;
    const Engine::Scope scope(client.engine());
    const std::vector<int> maps = MapIds(client, options_.mode.online);
    // Maps are taken in turn: with three, the fourth match gets (4 - 1) % 3 = index 0 again. An
    // empty list makes the divisor 1 instead of 0, so at(0) throws and PlayMatch reports it.
    const int mapId = maps.at((played_ - 1) % std::max<size_t>(maps.size(), 1));
    const int target = GetEntityWithMap(mapId).Get<MapRounds>().value;
    trace_.BeginMatch(number, target);
    referee_.BeginMatch(target);
    matchBegan_ = lastWrite_ = Elapsed();
    roomStarted_ = false;
    if (boards_) {
        boards_->BeginMatch();
    }
    seen_.assign(participants_.size(), {});
    for (Participant& participant : participants_) {
        participant.BeginMatch(mapId);
        if (options_.mode.online) {
            GiveCoinsForAnyMap(participant.client);
        }
    }
    SendNextOut();
}

// One after the other, since two who find no room at the same moment would each open their own.
// Whoever is still outside when the match starts sits it out.
void Sitting::SendNextOut() {
    // RunMatch calls this after every step. The walk stops at the first person neither entered nor
    // done, so the third sets out only once the first two are each in or finished.
    for (Participant& participant : participants_) {
        if (participant.entered()) {
            continue;
        }
        if (roomStarted_) {
            participant.SitOut();
        } else if (!participant.hasSetOut()) {
            participant.SetOut();
        }
        if (!participant.person.IsDone()) {
            return;
        }
    }
}

bool Sitting::DoesAnotherStay(const Participant& leaver) const {
    return std::ranges::any_of(participants_, [&](const Participant& other) {
        return &other != &leaver && other.entered() && !other.excused;
    });
}

void Sitting::RunMatch() {
    const auto isDone = [](const Participant& each) { return each.person.IsDone(); };
    // The checks follow the step within the same pass, so a fault raised by the step that finishes
    // the last person is still caught before the loop ends.
    while (!std::ranges::all_of(participants_, isDone)) {
        simulation_.Step();
        std::ranges::for_each(participants_, &Participant::Step);
        if (boards_) {
            std::ranges::for_each(participants_, [this](auto& each) { boards_->Step(each); });
        }
        std::ranges::for_each(faults_, &Faults::Step);
        NotePresence();
        SendNextOut();
        for (const Participant& each : participants_) {
            if (each.FellOut()) {
                throw std::runtime_error(
                    fmt::format("client {} came back to the menu without a result", each.number));
            }
        }
        if (referee_.fault()) {
            throw std::runtime_error(*referee_.fault());
        }
        if (!log_.errors.empty()) {
            throw std::runtime_error("logged: " + log_.errors.front());
        }
        // The message gives the time of the last write, not of giving up: a match last written to
        // at 40 s reports "stalled after 40.00 s" once the silence exceeds five minutes.
        if (Elapsed() - lastWrite_ > kLongestSilence || Elapsed() - matchBegan_ > kLongestMatch) {
            throw std::runtime_error(
                fmt::format("stalled after {:.2f} s", (lastWrite_ - matchBegan_).count()));
        }
    }
}

void Sitting::NotePresence() {
    const Seconds time = Elapsed() - matchBegan_;
    for (Participant& participant : participants_) {
        const Presence now = participant.PresenceNow();
        Seen& seen = seen_.at(participant.number - 1);
        if (now == seen.presence) {
            continue;
        }
        if (!seen.presence.room.empty() && seen.presence.room != now.room) {
            trace_.Presence(time, participant.number, seen.presence.room, "left");
        }
        if (!now.room.empty()) {
            // `back` tells whether the client was heard before this change, while seen.heard stays
            // true from the first hearing on. A client heard, cut off and heard again thus gives
            // "joined", "cut off", "back".
            const bool back = std::exchange(seen.heard, seen.heard || now.heard);
            trace_.Presence(time, participant.number, now.room,
                            !now.heard ? "cut off"
                            : back     ? "back"
                                       : "joined");
        }
        referee_.Attend(participant.number, now, time);
        seen.presence = now;
    }
}

void Sitting::Judge() {
    // The fault is read again after Finish, since ending the match can bring one to light after
    // RunMatch's last look.
    referee_.Finish();
    if (referee_.fault()) {
        throw std::runtime_error(*referee_.fault());
    }
    std::optional<int> agreed;
    for (Participant& participant : participants_) {
        if (const auto problem = participant.Verdict()) {
            throw std::runtime_error(fmt::format("client {}: {}", participant.number, *problem));
        }
        if (const auto winner = participant.winner()) {
            // Clients without a winner are passed over and the others must match the first found:
            // none, 2, 2 passes, while 2, 1 throws.
            if (agreed && agreed != winner) {
                throw std::runtime_error("the clients disagree on the winner");
            }
            agreed = winner;
        }
    }
    if (const auto problem = boards_ ? boards_->Verdict() : std::nullopt) {
        throw std::runtime_error(*problem);
    }
}

void Sitting::Record(const std::string& room, const PropertyTable& writes,
                     std::string_view writer) {
    lastWrite_ = Elapsed();
    referee_.Record(room, Elapsed() - matchBegan_, writes, writer);
    // Finding the key is enough, whatever its value. The flag then holds until the next
    // BeginMatch, so SendNextOut sends nobody else out.
    roomStarted_ |= writes.Find(RoomPropertiesKeys::StartGame.text()) != nullptr;
    trace_.Record(Elapsed() - matchBegan_, writes);
}

void Sitting::SaveScreens(const std::filesystem::path& folder) {
    for (Participant& participant : participants_) {
        if (participant.client.IsRunning()) {
            participant.client.Screenshot(folder / fmt::format("client{}.png", participant.number));
        }
    }
}

}  // namespace zidu::sim
