#pragma once

#include <string>

#include "match/rules/match_access.h"
#include "match/rules/room_values.h"
#include "rooms/room_server_service.h"
#include "shell/room_properties_keys.h"
#include "shell/systems.h"

// A publisher turns a decision into room properties. It leaves the worlds to the reader, so that
// every client, the writer included, applies the same change.
namespace zidu {

namespace Keys = RoomPropertiesKeys;

inline void Publish(RoomKey key, std::string value) {
    RoomServerService::instance().SetRoomProperties(key, std::move(value));
}
inline void Publish(RoomKey key, int value) { Publish(key, std::to_string(value)); }
inline void Publish(RoomKey key, CardSymbolType suit) { Publish(key, static_cast<int>(suit)); }
inline void PublishClock(RoomKey key, Seconds ahead) {
    Publish(key, ClockText(RoomClient::instance().Time() + ahead.count()));
}

inline std::string_view LatestText(RoomKey key) {
    return TextAt(RoomServerService::instance().LatestRoomProperties(), key);
}

// A share of one of the master's steps. Its trigger may come again; the step is taken once.
template <MatchStep step, class... Triggers>
struct StepPublisher : ReactiveSystem<Triggers...> {
    bool Filter(typename ReactiveSystem<Triggers...>::Entity) const { return MasterOwes(step); }
};

// In running order, which is the order of a frame's writes.
Feature StartPublishers();
Feature TrumpPublishers();
Feature LeadPublishers();
Feature DealPublishers();
Feature PlayPublishers();
Feature ScorePublishers();
Feature LeaverPublishers();
Feature WinnerPublisher();

}  // namespace zidu
