#include "match/maps/map_views.h"

#include "match/maps/maps.h"
#include "shell/components/bots.h"
#include "shell/format/number_formatter.h"

namespace zidu {
namespace {

bool IsOnline(CoreEntity map) { return map.Get<MapModeType>().value == MapGameModeType::Online; }

}  // namespace

void MapListView::OnCreate() {
    const auto list = [this](CoreEntity map) {
        const QVariant id = map.Get<Map>().value;
        if (IsOnline(map) == online() && !mapIds().contains(id)) {
            set_mapIds(mapIds() + QVariantList{id});
        }
    };
    // A list made after the catalog was read starts with its maps; one made before hears them.
    for (const CoreEntity map : core().With<Map, MapModeType>()) {
        list(map);
    }
    core().OnAny<Map>(*this, list);
}

void MapView::OnCreate() {
    core().OnAny<SelectedMap>(*this, [this] { Refresh(); });
    connect(this, &MapView::mapIdChanged, this, [this] { Guard([this] { Refresh(); }); });
    Refresh();
}

void MapView::Refresh() {
    const CoreEntity map = GetEntityWithMap(mapId());
    if (!map) {
        return;
    }
    set_price(map.Get<MapPrice>().value);
    set_reward(map.Get<MapReward>().value);
    // An offline card has no fee and no prize to show: those are an online table's.
    if (IsOnline(map)) {
        set_priceText(QString::fromStdString(NumberFormatter::GroupDigits(price())));
        set_rewardText(QString::fromStdString(NumberFormatter::GroupDigits(reward())));
    }
    set_tilePassReward(map.Get<MapTilePassReward>().value);
    set_rounds(map.Get<MapRounds>().value);
    const auto* selection = core().Find<SelectedMap>();
    set_selected(!IsOnline(map) && selection != nullptr && selection->value == mapId());
}

void BotLevelView::OnCreate() {
    core().Follow<BotLevel1>(*this, [this] { set_level(1); });
    core().Follow<BotLevel2>(*this, [this] { set_level(2); });
    core().Follow<BotLevel3>(*this, [this] { set_level(3); });
}

}  // namespace zidu
