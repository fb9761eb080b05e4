#pragma once

#include <string>

#include "shell/component.h"

// Things worth reporting. Each lives for one frame.
namespace zidu {

// The whole seconds spent in matchmaking.
struct CancelMatchMakingClickEvent : CoreComponent<DestroyAtCleanup> {
    int value = 0;
};
struct ReconnectSuccessful : CoreComponent<DestroyAtCleanup> {};
// The name of the disconnect's cause.
struct ReconnectFailed : CoreComponent<DestroyAtCleanup> {
    std::string value;
};
// The client began connecting to the room service to find a match.
struct MatchMakingClickEvent : CoreComponent<DestroyAtCleanup> {};
// The match had a conflict between its clients. Nothing raises it yet.
struct GameHadAConflict : CoreComponent<Unique> {};
// The player left a running match.
struct ResignEvent : CoreComponent<DestroyAtCleanup> {};

}  // namespace zidu
