#include "social/clans/clan_features.h"

namespace zidu {

Feature ClanFeature() {
    Feature clans = MyClanFeature();
    clans.Add(JoinLeaveClanFeature());
    clans.Add(ClanKickNoticeFeature());
    return clans;
}

}  // namespace zidu
