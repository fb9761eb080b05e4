#include "sim/sitting.h"

#include "match/maps/maps.h"

namespace zidu::sim {
namespace {

// A match has stalled when its room has been silent for so long, or it has gone on for so long.
constexpr Seconds kLongestSilence = 5min;
constexpr Seconds kLongestMatch = 3h;

}  // namespace

Sitting::Sitting(const Options& options, std::uint64_t seed, Trace& trace)
    : options_(options), trace_(trace), simulation_(seed) {
    for (int person = 0; person < options.mode.people; ++person) {
        Participant& participant = participants_.emplace_back(simulation_);
        participant.client.options.localRoomObserver = [this](const auto& writes) {
            Record(writes);
        };
        if (options.faults) {
            faults_.emplace_back(simulation_, participant);
        }
    }
}

std::optional<std::string> Sitting::PlayMatch(int number) {
    try {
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
    const int mapId = maps.at((played_ - 1) % std::max<size_t>(maps.size(), 1));
    trace_.BeginMatch(number, GetEntityWithMap(mapId).Get<MapRounds>().value);
    matchBegan_ = lastWrite_ = Elapsed();
    for (Participant& participant : participants_) {
        participant.BeginMatch(mapId);
    }
}

void Sitting::RunMatch() {
    const auto isDone = [](const Participant& each) { return each.person.IsDone(); };
    while (!std::ranges::all_of(participants_, isDone)) {
        simulation_.Step();
        std::ranges::for_each(participants_, &Participant::Step);
        std::ranges::for_each(faults_, &Faults::Step);
        if (!log_.errors.empty()) {
            throw std::runtime_error("logged: " + log_.errors.front());
        }
        if (Elapsed() - lastWrite_ > kLongestSilence || Elapsed() - matchBegan_ > kLongestMatch) {
            throw std::runtime_error(
                fmt::format("stalled after {:.2f} s", (lastWrite_ - matchBegan_).count()));
        }
    }
}

void Sitting::Judge() {
    for (Participant& participant : participants_) {
        if (const auto problem = participant.Verdict()) {
            throw std::runtime_error(*problem);
        }
        if (participant.winner() != participants_.front().winner()) {
            throw std::runtime_error("the clients disagree on the winner");
        }
    }
}

void Sitting::Record(const PropertyTable& writes) {
    lastWrite_ = Elapsed();
    trace_.Record(Elapsed() - matchBegan_, writes);
}

void Sitting::SaveScreens(const std::filesystem::path& folder) {
    int number = 0;
    for (Participant& participant : participants_) {
        if (++number; participant.client.IsRunning()) {
            participant.client.Screenshot(folder / fmt::format("client{}.png", number));
        }
    }
}

}  // namespace zidu::sim
