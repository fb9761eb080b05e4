#pragma once

#include <string>
#include <vector>

#include "platform/engine/singleton.h"

namespace zidu {

struct BotData {
    std::string botName;
    std::string avatarKey;
    std::string frameKey;
    std::string backCardKey;
    bool isMale = false;
};

struct BotDatabase {
    std::vector<BotData> bots;
};

// Holds the names and looks that bots are given. Throws when there are none.
class FakeOnlineService : public Singleton<FakeOnlineService> {
public:
    FakeOnlineService();

    const BotDatabase database;
};

}  // namespace zidu
