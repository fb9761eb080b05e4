#pragma once

#include "shell/component.h"

namespace zidu {

// The mode of the current or next match. FakeOnline is an online match filled up with bots.
struct OnlineGame : CoreComponent<Unique> {};
struct OfflineGame : CoreComponent<Unique> {};
struct FakeOnline : CoreComponent<Unique> {};

// The match is about to start; its holder carries the start Timer.
struct CreateStart : GameComponent<Unique> {};
// A hand is running.
struct Start : GameComponent<Unique, AnyAdded> {};

// The wait between two hands, and then the moment from the reset until the next Start.
struct ResetTimer : CoreComponent<Unique, AnyAdded> {};
struct CanReset : CoreComponent<Unique> {};

// A team has reached the map's target; the holder's CoreTimer times the end.
struct CreateEndRound : CoreComponent<Unique> {};
// The last hand of the match is over.
struct EndRound : GameComponent<Unique, AnyAdded> {};
struct EndMatch : CoreComponent<Unique> {
    int valueWinnerTeam = 0;
};
struct ShowFinalGameScoreAndResult : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};

struct BackToMainMenu : CoreComponent<AnyAdded, DestroyAtCleanup> {};
struct MoveToMainMenuAfterGame : CoreComponent<Unique> {};

// The application was paused during a match and has not resumed yet.
struct PauseInGame : CoreComponent<Unique> {};
// A rejoin, or the restore of an offline match, is under way.
struct ReconnectGame : GameComponent<Unique> {};
struct PlayerCanReconnectLastGame : GameComponent<Unique, AnyAdded> {};

}  // namespace zidu
