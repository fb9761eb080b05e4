#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/components/clans.h"

namespace zidu {

// The clans' settings, from assets/config/ClanConfigSO.json. Only the remove button's switch has
// a default; the asset sets the rest.
struct ClanConfig {
    bool canCreateCloseClan = false;
    bool isShowProfileEnableInTooltip = false;
    bool isPromoteEnableInTooltip = false;
    bool isKickEnableInTooltip = true;
    // The badge pictures' art keys. A clan stores a position in this list: append only.
    std::vector<std::string> badgeSprites;
    // The board, without the game's prefix, whose records are the members' scores.
    std::string clanMemberStatisticsName;
    bool isHaveAvatar = false;
    // The name of the catalog item's static property that holds its picture.
    std::string avatarIconKey;
    bool isHaveBorder = false;
    std::string avatarBorderIconKey;
    // The translation id of each role's name, states 0 to 3.
    std::map<int, std::string> roleLocalizedStrings;

    // The translation id of the role, or "" when none is set.
    std::string GetRoleString(clan::RolesEnum role) const;
};

void from_json(const nlohmann::json& json, ClanConfig& config);

}  // namespace zidu
