#pragma once

#include "platform/engine/singleton.h"

namespace zidu {

// The match's timings, in seconds, and its online modes.
struct ZiduConfig {
    double MaxMatchFoundTime = 0;
    double BotTimeForSetZidu = 0;
    double MaxBotTimeForOfflineAction = 0;
    // How long a player may choose a card, and when the master plays for one who has not.
    double MaxPlayersTimeForPlay = 0;
    double MaxPlayersTimeForTurn = 0;
    int playerTTL = 0;     // milliseconds
    int emptyRoomTTL = 0;  // milliseconds
    // False is halal mode: rooms of two people, who play as partners against two bots.
    bool isFullOnlinePossible = false;
    // Whether bots fill the table when matchmaking times out.
    bool FakeOnline = false;
};

class GameConfigService : public Singleton<GameConfigService> {
public:
    GameConfigService();

    ZiduConfig config;
    // Seconds between two cards of a seat in the deal, and when a rejoin lays the hands out.
    double moveDelay = 0.1;
    double reconnectMoveDelay = 0.02;
    // Without it, coming back to the game shows no app-open ad, and leaving a match no ad.
    bool adActivate = true;
    // Test builds meet only each other online.
    bool testGame = false;
};

}  // namespace zidu
