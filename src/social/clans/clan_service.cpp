/*
 * Loads the clans' settings and province table once, then turns stored texts (badge numbers,
 * catalog item keys, province codes) into the art keys and names that the screens show. A lookup
 * that finds nothing answers with an empty optional or empty text, so callers need no error path.
 * The const badge and picture lookups still write to the two sets of reported failures, which keep
 * a view that asks every frame from filling the log.
 */
#include "social/clans/clan_service.h"

#include "economy/catalog/catalog_items.h"
#include "platform/engine/log.h"
#include "platform/ui/localization.h"
#include "shell/components/clans.h"
#include "shell/config/package_config.h"
#include "shell/stored_text.h"

namespace zidu {

void from_json(const nlohmann::json& json, BackendProvince& province) {
    // `at` throws for a missing key and `get_to` for a value of the wrong type, so one incomplete
    // row fails the whole table instead of giving a province without a name.
    json.at("Name").get_to(province.Name);
    json.at("Code").get_to(province.code);
    json.at("EnglishName").get_to(province.englishName);
}

void from_json(const nlohmann::json& json, Provinces& table) {
    json.at("iranProvinces").get_to(table.iranProvinces);
}

ClanService::ClanService()
    : clanConfig(ConfigAssets::Load<ClanConfig>("ClanConfigSO")),
      provinces(ConfigAssets::Load<Provinces>("IranProvince")) {}

int ParseBadge(std::string_view text) { return FromStoredText<int>(text).value_or(0); }

std::optional<QString> ClanService::GetBadgeSprite(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= clanConfig.badgeSprites.size()) {
        // `insert` reports true only the first time an index is added, so a later request for the
        // same bad index returns none silently.
        if (reported_.insert(index).second) {
            Log::Error("Index {} out of range for badgeSprites.", index);
        }
        return std::nullopt;
    }
    return QString::fromStdString(clanConfig.badgeSprites[static_cast<size_t>(index)]);
}

std::optional<QString> ClanService::GetBadgeSprite(std::string_view text) const {
    return GetBadgeSprite(ParseBadge(text));
}

std::optional<QString> ClanService::ShownBadge(std::string_view text) const {
    int index = ParseBadge(text);
    // Only numbers past the end are turned into badge 0. With 8 badges, "9" becomes 0, while "-1"
    // is raised to 0 for this comparison alone, stays -1 and gets none from GetBadgeSprite.
    if (static_cast<size_t>(std::max(index, 0)) >= clanConfig.badgeSprites.size()) {
        index = 0;
    }
    return GetBadgeSprite(index);
}

std::optional<QString> ClanService::ItemPicture(std::string_view itemKey,
                                                std::string_view property) const {
    const CoreEntity item = itemKey.empty() ? CoreEntity() : CatalogEntity(itemKey);
    if (!item) {
        return std::nullopt;
    }
    if (!DefinitionOf(item).staticProperties.contains(property)) {
        if (reportedPictures_.emplace(itemKey).second) {
            Log::Error("Sprite could not be loaded for key: {}", property);
        }
        return std::nullopt;
    }
    return QString::fromStdString(StaticText(item, property));
}

std::string ClanService::GetProvinceNameByCode(std::string_view code) const {
    for (const BackendProvince& province : provinces.iranProvinces) {
        if (province.code == code) {
            return province.Name;
        }
    }
    return {};
}

void ShowClanLoading(CoreContext& core) { core.Raise<clan::ClanLoadingShown>(); }

void HideClanLoading(CoreContext& core) { core.Clear<clan::ClanLoadingShown>(); }

QString ShownProvinceName(std::string_view code) {
    const ClanService& clans = ClanService::instance();
    // Right-to-left layouts take `Name` and all others `englishName`; in both, the first row with
    // the code wins.
    if (Localization::instance().IsRightToLeft()) {
        return QString::fromStdString(clans.GetProvinceNameByCode(code));
    }
    for (const BackendProvince& province : clans.provinces.iranProvinces) {
        if (province.code == code) {
            return QString::fromStdString(province.englishName);
        }
    }
    return {};
}

}  // namespace zidu
