/*
 * Feeds three scene views from the clan entity that holds MyClan. Each OnCreate builds one show
 * function, subscribes it, and calls it once for the present holder. The description and badge
 * views also subscribe to their own component, which other clans carry as well, so their show
 * function checks MyClan first.
 */
#include "social/clans/my_clan_views.h"

#include "shell/components/clans.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;

template <class Component>
QString Text(const CoreEntity& clan) {
    return clan.Has<Component>() ? QString::fromStdString(clan.Get<Component>().value) : QString();
}

}  // namespace

void MyClanNameView::OnCreate() {
    const auto show = [this](CoreEntity clan) {
        // A clan that has no name yet leaves the shown text as it was.
        if (clan.Has<ClanName>()) {
            set_text(Text<ClanName>(clan));
        }
    };
    core().OnAny<MyClan>(*this, show);
    // A view made while a clan is held starts with it.
    if (const CoreEntity mine = core().Holder<MyClan>()) {
        show(mine);
    }
}

void MyClanDescriptionView::OnCreate() {
    const auto show = [this](CoreEntity clan) {
        if (clan.Has<MyClan>() && clan.Has<ClanDescription>()) {
            set_text(Text<ClanDescription>(clan));
        }
    };
    core().OnAny<ClanDescription>(*this, show);
    // The clan may become the player's after its description came.
    core().OnAny<MyClan>(*this, show);
    if (const CoreEntity mine = core().Holder<MyClan>()) {
        show(mine);
    }
}

void MyClanBadgeView::OnCreate() {
    const auto show = [this](CoreEntity clan) {
        if (clan.Has<MyClan>() && clan.Has<ClanBadge>()) {
            // When no sprite is found, the empty string replaces the badge shown before.
            set_badge(ClanService::instance()
                          .GetBadgeSprite(std::string_view(clan.Get<ClanBadge>().value))
                          .value_or(QString()));
        }
    };
    core().OnAny<ClanBadge>(*this, show);
    core().OnAny<MyClan>(*this, show);
    if (const CoreEntity mine = core().Holder<MyClan>()) {
        show(mine);
    }
}

}  // namespace zidu
