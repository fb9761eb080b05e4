/*
 * Reads the clan settings from JSON and looks up the translation id of a role's name.
 */
#include "social/clans/clan_config.h"

namespace zidu {

std::string ClanConfig::GetRoleString(clan::RolesEnum role) const {
    const auto found = roleLocalizedStrings.find(static_cast<int>(role));
    return found == roleLocalizedStrings.end() ? std::string() : found->second;
}

// A key read with at() must be present, or the load throws and leaves the config partly filled.
void from_json(const nlohmann::json& json, ClanConfig& config) {
    json.at("canCreateCloseClan").get_to(config.canCreateCloseClan);
    json.at("isShowProfileEnableInTooltip").get_to(config.isShowProfileEnableInTooltip);
    json.at("isPromoteEnableInTooltip").get_to(config.isPromoteEnableInTooltip);
    config.isKickEnableInTooltip = json.value("isKickEnableInTooltip", true);
    json.at("badgeSprites").get_to(config.badgeSprites);
    json.at("clanMemberStatisticsName").get_to(config.clanMemberStatisticsName);
    json.at("isHaveAvatar").get_to(config.isHaveAvatar);
    // The outer key must be spelled exactly as in the asset, or at() throws.
    json.at("avatarFoudnationData").at("IconKey").get_to(config.avatarIconKey);
    json.at("isHaveBorder").get_to(config.isHaveBorder);
    json.at("avatarBorderFoudnationData").at("IconKey").get_to(config.avatarBorderIconKey);
    for (const auto& [state, id] : json.at("roleLocalizedStrings").items()) {
        // JSON object keys are text, so "2" becomes state 2, the number GetRoleString looks up; a
        // key that does not start with a number makes stoi throw.
        config.roleLocalizedStrings[std::stoi(state)] = id.get<std::string>();
    }
}

}  // namespace zidu
