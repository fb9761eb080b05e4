/*
 * Fills the rows, the podium places, the player's own row and the tooltips of a board from
 * entities in the world. A row combines a record with its owner's profile text, and the avatar
 * service turns the profile's item keys into pictures. The podium and own rows subscribe to
 * changes when created and read what the world already holds when started, so the data may come
 * before or after them. A tooltip is bound to one entity: a click component set on that entity
 * opens it, and the component's removal closes it.
 */
#include "social/boards/leaderboard_views.h"

#include "economy/catalog/catalog_items.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/leaderboards.h"
#include "shell/format/number_formatter.h"
#include "shell/navigation_signals.h"
#include "shell/nickname.h"
#include "shell/profile_data.h"
#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"
#include "shell/services/tooltip_service.h"
#include "social/boards/leaderboard_list_views.h"
#include "social/boards/leaderboard_listing.h"
#include "social/boards/leaderboard_service.h"

namespace zidu {
namespace {

// An empty text counts as blank. The cast is needed because std::isspace is undefined for negative
// values, which the bytes of non-ASCII text can be where char is signed.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text,
                               [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The picture of the item, or of the fallback when the key is blank, unknown, or names an item
// without a picture, such as an emote.
QString PictureOf(std::string_view key, std::string_view fallback) {
    // A blank key tries the fallback twice, which gives the same result. An unknown key or an item
    // without a picture moves on to the second try.
    for (const std::string_view tried : {IsBlank(key) ? fallback : key, fallback}) {
        if (const CoreEntity item = CatalogEntity(tried)) {
            const auto& properties = DefinitionOf(item).staticProperties;
            if (properties.contains(CatalogKeys::StaticProperties::Image)) {
                return QString::fromStdString(
                    StaticText(item, CatalogKeys::StaticProperties::Image));
            }
        }
    }
    Log::Warning("The catalog has no picture for {} nor for {}", key, fallback);
    return {};
}

LeaderboardService& Boards() { return LeaderboardService::instance(); }

}  // namespace

// The payout that a prize icon shows: the last one's amount and picture.
std::pair<QString, QString> PrizeLabel(const EconomyVirtualTransaction& prize) {
    // Both texts stay empty when the prize has no transaction or the transaction has no payout.
    std::pair<QString, QString> label;
    if (const auto* transaction = prize.Transaction()) {
        // Each payout overwrites the one before: with amounts of 100 and then 5, the label ends
        // with 5 and the second payout's picture.
        for (const economy::Exchange& payout : transaction->payout) {
            label.first = QString::fromStdString(NumberFormatter::GroupDigits(payout.amount));
            label.second = QString::fromStdString(
                payout.tradableDefinition
                    ->GetStaticProperty(CatalogKeys::StaticProperties::LeaderboardIcon)
                    .AsString());
        }
    }
    return label;
}

// The result is called before this returns, though callers must not count on that from other
// implementations of the interface.
void ZiduLeaderboardAvatarService::GetAvatar(std::string_view avatarKey, Result result) {
    result(PictureOf(avatarKey, CatalogKeys::Items::avatar_1));
}

void ZiduLeaderboardAvatarService::GetFrame(std::string_view frameKey, Result result) {
    result(PictureOf(frameKey, CatalogKeys::Items::frame_1));
}

// The tooltip.

void LeaderboardTimerView::OnEconomyTimer(double value) {
    // The countdown may run past its end; a remaining time of -2.5 is passed on as 0.
    TextTimerView::OnEconomyTimer(std::max(0.0, value));
}

void LeaderboardTimerView::OnEconomyTimerFinished() {
    // Without a running service the end of the countdown is ignored.
    if (auto* service = LeaderboardService::TryInstance(engine())) {
        // The service compares names exactly, so the lower-case form must equal the board's
        // statisticsName in the config.
        service->ListAgainAfterItsPeriod(SelectedLeaderboardLowerCase());
    }
}

void LeaderboardEntryToolTipView::OnCreate() {
    set_canViewProfile(Boards().leaderboardConfig.isShowProfileEnableInTooltip);
}

bool LeaderboardEntryToolTipView::bound() const { return static_cast<bool>(entity_); }

void LeaderboardEntryToolTipView::InitListener(CoreEntity entity) {
    if (entity_) {
        return;
    }
    // The three subscriptions below share binding_, so that Unbind can end them together before
    // the view takes another entity.
    entity_ = entity;
    entity.On<::zidu::ClickedOnLeaderboardEntry>(binding_, [this] { ShowTooltip(); });
    entity.OnRemoved<::zidu::ClickedOnLeaderboardEntry>(binding_, [this] { HideTooltip(); });
    core().OnAny<HideAllLeaderboardTooltips>(binding_, [this] { HideTooltip(); });
}

void LeaderboardEntryToolTipView::Unbind() {
    // Cancelled before the entity is destroyed, so that the loss of its click component does not
    // call back into this view. For the same reason the tooltip is hidden by hand on the next
    // line.
    binding_.CancelAll();
    HideTooltip();
    // The entity may be shared with another view, which destroys it first.
    if (entity_) {
        entity_.Destroy();
    }
    // InitListener refuses while an entity is held, so the handle must be emptied before the
    // tooltip can be bound again.
    entity_ = {};
}

void LeaderboardEntryToolTipView::DestroyEntryAndEntity() {
    if (!entity_) {
        Destroy();
        return;
    }
    Unbind();
    Destroy();
}

void LeaderboardEntryToolTipView::ClearEntryAndEntity() { Unbind(); }

void LeaderboardEntryToolTipView::ClickedOnLeaderboardEntry() {
    Guard([this] {
        // Cleared on its entity: the world's own clearing would take the record entity with it.
        for (CoreEntity selected : core().With<::zidu::ClickedOnLeaderboardEntry>()) {
            selected.Clear<::zidu::ClickedOnLeaderboardEntry>();
        }
        // An unbound tooltip still clears the selection of the others but selects nothing itself.
        if (entity_) {
            entity_.Replace<::zidu::ClickedOnLeaderboardEntry>();
        }
    });
}

bool LeaderboardEntryToolTipView::HasSpaceBelow() const {
    const QQuickItem* entry = parentItem();
    // Without a viewport or a parent entry there is nothing to measure, and ShowTooltip then takes
    // the upper tooltip.
    if (viewport() == nullptr || entry == nullptr) {
        return false;
    }
    // Screen y grows downwards: the room is from the entry's bottom to the viewport's.
    const double entryBottom = entry->mapToScene(QPointF(0, entry->height())).y();
    const double viewportBottom = viewport()->mapToScene(QPointF(0, viewport()->height())).y();
    // With an offset of 100 and a viewport bottom at 600, an entry ending at 450 leaves 150 and
    // gets the lower tooltip, while one ending at 550 leaves 50 and gets the upper. Exactly 100 is
    // still enough.
    return viewportBottom - entryBottom >= offset();
}

void LeaderboardEntryToolTipView::ShowTooltip() {
    // Both flags are cleared first, so that an entry scrolled since the last showing does not end
    // up with the lower and the upper tooltip together.
    HideTooltip();
    if (HasSpaceBelow()) {
        set_shownBelow(true);
    } else {
        set_shownAbove(true);
    }
}

void LeaderboardEntryToolTipView::HideTooltip() {
    set_shownBelow(false);
    set_shownAbove(false);
}

void LeaderboardEntryToolTipView::ReportClicked() {
    Guard([] {
        // Tooltips are closed before the report screen is asked for, so that none stays open
        // behind it.
        Boards().HideAllLeaderboardTooltips();
        Navigation::instance().Send(Stream(Signals::ShowLeaderboardReport));
    });
}

void LeaderboardEntryToolTipView::ViewProfileClicked() {
    Guard([] {
        Boards().HideAllLeaderboardTooltips();
        Log::Info("Leaderboard ViewProfileClicked");
    });
}

// Rows.

void LeaderboardEntryView::SetValues(const std::string& avatarURL) {
    const ZiduProfileData profile = ZiduProfileData::ParseZiduProfileData(avatarURL);
    auto& avatars = Service<ILeaderboardAvatarService>();
    // The avatar service may answer later, when the row is already destroyed. The QPointer is null
    // by then, and the picture is dropped.
    QPointer<LeaderboardEntryView> self(this);
    avatars.GetAvatar(profile.avatarItemKey.value_or(""), [self](const QString& picture) {
        if (self) {
            self->set_avatar(picture);
        }
    });
    avatars.GetFrame(profile.borderItemKey.value_or(""), [self](const QString& picture) {
        if (self) {
            self->set_frame(picture);
        }
    });
    // The raw name is kept because ShowName derives the shown one from it again after a change of
    // language.
    name_ = profile.displayName.value_or("");
    ShowName();
}

void LeaderboardEntryView::OnCreate() {
    Localization::instance().onChanged.Subscribe(*this, [this] { ShowName(); });
}

void LeaderboardEntryView::ShowName() { set_username(ShownName(name_)); }

void LeaderboardEntryView::SetValues(const BoardRecordRef& record, const std::string& boardName) {
    std::string profile;
    // The profile stays empty when the board has no entity, its profiles have not come, the owner
    // is not among them or the owner's entry is null.
    if (const CoreEntity board = core().EntityWith<&Leaderboard::value>(boardName)) {
        if (const auto* urls = board.Find<LeaderboardMembersAvatarURL>()) {
            if (const auto found = urls->value.find(record->ownerId);
                found != urls->value.end() && found->second) {
                profile = *found->second;
            }
        }
    }
    // Another player's broken profile gives the default one, and the row still fills.
    SetValues(profile);
    set_score(QString::fromStdString(record->score));
    set_rank(QString::fromStdString(record->rank));
    set_isSelf(record->ownerId == Service<IAccounts>().PlayerId());
    const auto prize = Boards().GetTransactionFromRecord(*record, boardName);
    // The text and icon below are set only for a rank with a prize, so hasReward decides whether
    // they mean anything.
    set_hasReward(prize.has_value());
    if (prize) {
        const auto [amount, icon] = PrizeLabel(*prize);
        set_rewardText(amount);
        set_rewardIcon(icon);
    }
}

void LeaderboardEntryView::Blank() {
    set_rank({});
    name_.clear();
    set_username({});
    set_score({});
    set_avatar({});
    set_frame({});
    set_hasReward(false);
}

void SelfLeaderboardEntryView::OnCreate() {
    // The base call keeps the subscription to language changes, which an override would otherwise
    // drop.
    LeaderboardEntryView::OnCreate();
    // Whichever of the own record and the board's profiles comes last fills the row.
    core().OnAny<LeaderboardMembersAvatarURL>(*this, [this](CoreEntity board) {
        // The profiles may sit on an entity without a Leaderboard, so Has must come before Get.
        if (containerView() && board.Has<Leaderboard>() &&
            board.Get<Leaderboard>().value == containerView()->SelectedLeaderboardText()) {
            Refill();
        }
    });
    core().OnAny<SelfPlayerLeaderboardEntry>(*this, [this](CoreEntity own) {
        if (containerView() && own.Get<SelfPlayerLeaderboardEntry>().leaderboardEnumValue ==
                                   containerView()->SelectedLeaderboardText()) {
            Refill();
        }
    });
    core().OnAny<SelfAvatarURL>(*this, [this](const SelfAvatarURL& url) {
        // Profiles of other boards are ignored. This one fills in picture, frame and name, and
        // leaves rank and score alone.
        if (containerView() && url.leaderboardName == containerView()->SelectedLeaderboardText()) {
            SetValues(url.value);
        }
    });
    if (containerView()) {
        containerView()->AddStaticEntryView(this);
    }
}

// Covers a record that came before this row was made, for which the subscriptions do not fire.
void SelfLeaderboardEntryView::OnStart() {
    if (containerView()) {
        Refill();
    }
}

// Reads containerView without a check, so a caller must make sure that it is set, as the callers
// here do.
void SelfLeaderboardEntryView::Refill() {
    const std::string name = containerView()->SelectedLeaderboardText();
    const CoreEntity own = core().EntityWith<&SelfPlayerLeaderboardEntry::leaderboardEnumValue>(
        LeaderboardEnumValue(name));
    // Without an own record the row keeps what it shows, and hasRecord is not touched.
    if (!own) {
        return;
    }
    const BoardRecordRef record = own.Get<SelfPlayerLeaderboardEntry>().leaderboardEntry;
    SetValues(record, name);
    // Applied after the record, because SetValues has just written the profile found in the
    // board's map; the player's own profile text must come last to win.
    if (const auto* url = own.Find<SelfAvatarURL>()) {
        SetValues(url->value);
    }
    set_hasRecord(true);
    if (tooltip()) {
        tooltip()->InitListener(own);
    }
}

void Top3PlayerView::OnCreate() {
    LeaderboardEntryView::OnCreate();
    core().OnAny<TopLeaderBoardPlayerEntry>(*this, [this](const TopLeaderBoardPlayerEntry& entry) {
        Show(entry.leaderboardEntry, entry.leaderboardEnumValue);
    });
    if (containerView()) {
        containerView()->AddStaticEntryView(this);
    }
}

void Top3PlayerView::OnStart() {
    if (!containerView()) {
        return;
    }
    const std::string name = containerView()->SelectedLeaderboardText();
    // A board not listed yet gives no records; the subscription made in OnCreate fills the place
    // later.
    if (const auto* records = ShownRecords(core().EntityWith<&Leaderboard::value>(name))) {
        // All the podium's records are offered, and Show keeps the one whose rank is this view's
        // place.
        for (const BoardRecordRef& record : PodiumOf(*records)) {
            Show(record, name);
        }
    }
}

void Top3PlayerView::Show(const BoardRecordRef& record, const std::string& boardName) {
    // Ranks are texts, so the place is turned into one: place 2 takes the record with rank "2" and
    // passes over the others.
    if (!containerView() || boardName != containerView()->SelectedLeaderboardText() ||
        record->rank != std::to_string(place())) {
        return;
    }
    SetValues(record, boardName);
    // SetValues has just written the rank, so emptying it has to come after.
    set_rank({});
    if (tooltip()) {
        tooltip()->InitListener(core().EntityWith<&LeaderboardRecord::value>(record));
    }
}

}  // namespace zidu
