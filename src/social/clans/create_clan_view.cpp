/*
 * Feeds the clan creation form and carries out its actions. Creation fills the choices from
 * ClanService and restores a kept draft; after that, each activation starts a loop that copies the
 * world's state into the properties every frame until the form is inactive. Picks are held in the
 * view's own properties, while typed text stays with the form and arrives as arguments when it is
 * corrected, kept or bought.
 */
#include "social/clans/create_clan_view.h"

#include "shell/components/clans.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"
#include "social/clans/clan_service.h"
#include "social/clans/clan_text_rules.h"

namespace zidu {

using namespace clan;

void CreateClanView::OnCreate() {
    const ClanService& clans = ClanService::instance();
    set_canCreateClosed(clans.clanConfig.canCreateCloseClan);
    QVariantList keys;
    // A badge is stored as its position in this list, so the keys must keep the configured order.
    for (const std::string& key : clans.clanConfig.badgeSprites) {
        keys.append(QString::fromStdString(key));
    }
    set_badges(keys);
    QVariantList provinces;
    for (const BackendProvince& province : clans.provinces.iranProvinces) {
        provinces.append(
            QVariantMap{{"code", QString::fromStdString(province.code)},
                        {"name", QString::fromStdString(province.Name)},
                        {"englishName", QString::fromStdString(province.englishName)}});
    }
    set_provinces(provinces);
    // The draft and `draftLevel` hold an index into these labels: the default of 2 means "10".
    // Reordering them changes what an index selects.
    set_levels({"1", "5", "10", "20", "30", "50"});
    // Restored before activation is handled, so a kept badge of 0 or more is not replaced by a
    // random one.
    if (const auto& draft = clans.formDraft) {
        set_draftName(draft->name);
        set_draftDescription(draft->description);
        set_draftType(draft->type);
        set_draftLevel(draft->level);
        set_badge(draft->badge);
        set_province(draft->province);
    }
    connect(this, &CreateClanView::activeChanged, this, [this] {
        Guard([this] {
            if (!active()) {
                return;
            }
            // Made at the first activation and kept when the form closes, so reopening it goes on
            // with the same script.
            if (!script_) {
                script_.emplace();
            }
            // Drawn once for the form's life, and kept when the player has picked their own.
            if (badge() < 0 && !badges().isEmpty()) {
                set_badge(engine().random.Range(0, static_cast<int>(badges().size())));
            }
            Run(Follow());
        });
    });
}

Task CreateClanView::Follow() {
    // Once the form is inactive the loop ends at its next check, and the properties keep the
    // values last read.
    while (active()) {
        Read();
        co_await NextFrame();
    }
}

void CreateClanView::Read() {
    set_busy(core().Has<ClanCreationUnderWay>());
    set_loading(core().Has<ClanLoadingShown>());
    set_hasClan(static_cast<bool>(core().Holder<MyClan>()));
    // The price comes from the first cost that has a tradable definition; later costs are not
    // shown. When none has one, the price, its text and its currency stay as they were.
    for (const economy::Exchange& cost : CreateClanCosts()) {
        if (cost.tradableDefinition != nullptr) {
            set_price(static_cast<int>(cost.amount));
            set_priceText(QString::fromStdString(NumberFormatter::GroupDigits(cost.amount)));
            set_currency("icons/" + QString::fromStdString(cost.tradableDefinition->key));
            return;
        }
    }
}

QString CreateClanView::CorrectName(const QString& text) const {
    return CapLength(text, kClanNameMaxLength);
}

QString CreateClanView::CorrectDescription(const QString& text) const {
    // Wrapping comes first, so the cap applies to the text with its line feeds in place and can
    // only cut its end.
    return CapLength(FormatText(text), kClanDescriptionMaxLength);
}

void CreateClanView::PickBadge(int index) {
    Guard([&] {
        // An index outside the list leaves the current badge, so a pick cannot bring back the -1
        // that stands for not yet drawn.
        if (index >= 0 && index < badges().size()) {
            set_badge(index);
        }
    });
}

void CreateClanView::PickProvince(const QString& code) {
    Guard([&] { set_province(code); });
}

QString CreateClanView::ProvinceName(const QString& code) const {
    return ShownProvinceName(code.toStdString());
}

void CreateClanView::Keep(const QString& name, const QString& description, int type, int level) {
    Guard([&] {
        // Replaces any earlier draft as a whole. Badge and province are read from the properties,
        // where PickBadge and PickProvince put them.
        ClanService::instance().formDraft = {.name = name,
                                             .description = description,
                                             .type = type,
                                             .level = level,
                                             .badge = badge(),
                                             .province = province()};
    });
}

void CreateClanView::Buy(const QString& name, const QString& description, bool open,
                         const QString& requiredLevel) {
    Guard([&] {
        // Before the first activation there is no script, and the call does nothing.
        if (!script_) {
            return;
        }
        // When the settings do not allow closed clans, `open` is forced to true whatever the form
        // passed: false with `canCreateClosed` false still gives an open clan.
        script_->CheckForBadWordsThenCreateClan({.name = name,
                                                 .description = description,
                                                 .open = open || !canCreateClosed(),
                                                 .requiredLevel = requiredLevel,
                                                 .badge = badge(),
                                                 .province = province().toStdString()});
    });
}

}  // namespace zidu
