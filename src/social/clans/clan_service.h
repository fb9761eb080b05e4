#pragma once

#include "platform/engine/singleton.h"
#include "social/clans/clan_config.h"

namespace zidu {

// The clans' settings for the whole run, read when it starts so that a broken asset stops the
// start at once.
class ClanService : public Singleton<ClanService> {
public:
    ClanService();

    ClanConfigSO ClanConfig;
    bool isDebug = false;
};

}  // namespace zidu
