#include "social/clans/clan_service.h"

#include <charconv>

#include "platform/engine/log.h"
#include "platform/ui/localization.h"
#include "shell/config/package_config.h"

namespace zidu {

void from_json(const nlohmann::json& json, NakamaProvince& province) {
    json.at("Name").get_to(province.Name);
    json.at("Code").get_to(province.Code);
    json.at("EnglishName").get_to(province.EnglishName);
}

void from_json(const nlohmann::json& json, IranProvinceSo& table) {
    json.at("iranProvinces").get_to(table.iranProvinces);
}

ClanService::ClanService()
    : ClanConfig(PackageConfigSO::Load<ClanConfigSO>("ClanConfigSO")),
      Provinces(PackageConfigSO::Load<IranProvinceSo>("IranProvince")) {}

int ParseBadge(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::optional<QString> ClanService::GetBadgeSprite(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ClanConfig.badgeSprites.size()) {
        if (reported_.insert(index).second) {
            Log::Error("Index {} out of range for badgeSprites.", index);
        }
        return std::nullopt;
    }
    return QString::fromStdString(ClanConfig.badgeSprites[static_cast<size_t>(index)]);
}

std::optional<QString> ClanService::GetBadgeSprite(std::string_view text) const {
    return GetBadgeSprite(ParseBadge(text));
}

std::optional<QString> ClanService::ShownBadge(std::string_view text) const {
    int index = ParseBadge(text);
    if (static_cast<size_t>(std::max(index, 0)) >= ClanConfig.badgeSprites.size()) {
        index = 0;
    }
    return GetBadgeSprite(index);
}

std::string ClanService::GetProvinceNameByCode(std::string_view code) const {
    for (const NakamaProvince& province : Provinces.iranProvinces) {
        if (province.Code == code) {
            return province.Name;
        }
    }
    return {};
}

QString ShownProvinceName(std::string_view code) {
    const bool persian = Localization::instance().IsRightToLeft();
    for (const NakamaProvince& province : ClanService::instance().Provinces.iranProvinces) {
        if (province.Code == code) {
            return QString::fromStdString(persian ? province.Name : province.EnglishName);
        }
    }
    return {};
}

}  // namespace zidu
