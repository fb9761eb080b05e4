#pragma once

#include <QString>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/singleton.h"
#include "shell/contexts.h"
#include "social/clans/clan_config.h"

namespace zidu {

// One row of the province table; the code is what a clan stores.
struct BackendProvince {
    std::string Name;  // as Persian shows it
    std::string code;  // two digits, "00" to "30"
    std::string englishName;
};
void from_json(const nlohmann::json& json, BackendProvince& province);

// The provinces, in the order the picker lists them: assets/config/IranProvince.json.
struct Provinces {
    std::vector<BackendProvince> iranProvinces;
};
void from_json(const nlohmann::json& json, Provinces& table);

// The clans' settings for the whole run, read when it starts so that a broken asset stops the
// start at once.
// The creation form as the player last left it: what was typed and chosen, by the choices'
// indices, and the badge drawn or picked.
struct ClanFormDraft {
    QString name;
    QString description;
    int type = 0;
    int level = 0;
    int badge = -1;
    QString province;
};

class ClanService : public Singleton<ClanService> {
public:
    ClanService();

    // The art key of badge `index`; none, with the error logged, outside the configured list.
    std::optional<QString> GetBadgeSprite(int index) const;
    // Text that is no decimal number is badge 0; a number out of range gives none.
    std::optional<QString> GetBadgeSprite(std::string_view text) const;
    // What a clan's panel and rows show for a stored badge: text that is no number, and numbers
    // past the list, show badge 0; a negative one shows none.
    std::optional<QString> ShownBadge(std::string_view text) const;

    // The picture of a catalog item's property, as a member's avatar and frame show: none for an
    // item the catalog does not know, and none, reported once, for one without that picture.
    std::optional<QString> ItemPicture(std::string_view itemKey, std::string_view property) const;

    // "" for a code outside the table, "" included.
    std::string GetProvinceNameByCode(std::string_view code) const;

    ClanConfig clanConfig;
    Provinces provinces;
    bool isDebug = false;
    // For the next form made, which takes up where this one was left.
    std::optional<ClanFormDraft> formDraft;

private:
    // The screens read badges every frame: a bad one is reported once.
    mutable std::set<int> reported_;
    mutable std::set<std::string, std::less<>> reportedPictures_;
};

// The clans' loading view; hiding it when it is not shown does nothing.
void ShowClanLoading(CoreContext& core);
void HideClanLoading(CoreContext& core);

// A province's name in the language shown; "" for a code outside the table.
QString ShownProvinceName(std::string_view code);

// A decimal number as a whole, or 0.
int ParseBadge(std::string_view text);

}  // namespace zidu
