#include "social/clans/clan_page_view.h"

#include <fmt/chrono.h>

#include <QDateTime>
#include <algorithm>
#include <chrono>

#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "shell/components/clans.h"
#include "shell/components/ui.h"
#include "shell/navigation_signals.h"
#include "shell/profile_data.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_roles.h"
#include "social/clans/clan_rows.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;
using namespace clan_rows;

bool Leads(RolesEnum role) { return role == RolesEnum::Superadmin || role == RolesEnum::Admin; }

qulonglong Arrival(const CoreEntity& message) {
    return message.Has<ClanMessageArrival>() ? message.Get<ClanMessageArrival>().value : 0;
}

// By its largest unit that is not zero, with the units' names in the game's language: in English
// 05s, 02m:05s, 3h:7m, 2d:3h:7m.
QString AgeText(std::int64_t age) {
    const Localization& texts = Localization::instance();
    const auto padded = [](std::int64_t n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
    const std::int64_t days = age / 86400, hours = age / 3600 % 24, minutes = age / 60 % 60;
    if (days > 0) {
        return texts.Text("clan.age.days").arg(days).arg(hours).arg(minutes);
    }
    if (hours > 0) {
        return texts.Text("clan.age.hours").arg(hours).arg(minutes);
    }
    if (minutes > 0) {
        return texts.Text("clan.age.minutes").arg(padded(minutes), padded(age % 60));
    }
    return texts.Text("clan.age.seconds").arg(padded(age));
}

}  // namespace

void ClanPageView::OnCreate() {
    // Any button anywhere closes a message's tooltip. The click is told a frame late, so a
    // message's own tap, which opens its tooltip, is not one of them.
    ui().OnAny<UiButtonClicked>(*this, [this](const UiButtonClicked& clicked) {
        if (clicked.value.starts_with("Clan.message")) {
            return;
        }
        messageTooltipOpen_ = false;
        set_messageTooltip({});
    });
    connect(this, &ClanPageView::activeChanged, this, [this] {
        Guard([this] {
            SetOpen(active());
            if (active()) {
                Run(Follow());
            }
        });
    });
}

void ClanPageView::SetOpen(bool open) {
    const CoreEntity holder = core().Holder<OpenClanPage>();
    if (open && !holder) {
        core().Raise<OpenClanPage>();
    } else if (!open && holder) {
        holder.Remove<OpenClanPage>();
    }
}

Task ClanPageView::Follow() {
    while (active()) {
        Read();
        co_await NextFrame();
    }
}

void ClanPageView::Read() {
    CoreContext& world = core();
    const CoreEntity mine = world.Holder<MyClan>();
    set_hasClan(static_cast<bool>(mine));
    set_loading(world.Has<ClanLoadingShown>());
    set_chatReady(mine && world.Has<JoinedChatClan>());
    if (!mine) {
        QVariantList rows;
        const std::vector<std::string>* ids = nullptr;
        if (searching() && world.Has<SearchedClans>()) {
            ids = &world.Get<SearchedClans>().values;
        } else if (!searching() && world.Has<SuggestedClans>()) {
            ids = &world.Get<SuggestedClans>().values;
        }
        for (const std::string& id : ids ? *ids : std::vector<std::string>()) {
            if (const CoreEntity clan = world.EntityWith<&Clan::clanId>(id)) {
                rows.append(ClanRow(clan));
            }
        }
        set_clans(rows);
        set_members({});
        set_messages({});
        memberOrder_.clear();
        memberTooltipOpen_ = messageTooltipOpen_ = false;
        set_memberTooltip({});
        set_messageTooltip({});
        return;
    }

    // Everything comes from the clan held now, so nothing of a former clan stays on the panel.
    const QVariantMap panel = ClanRow(mine);
    set_clanProvince(panel["province"].toString());
    set_clanRequiredLevel(panel["requiredLevel"].toString());
    set_clanOpen(panel["open"].toBool());
    set_memberCount(panel["members"].toInt());
    set_capacity(panel["capacity"].toInt());

    const CoreEntity self = world.Holder<SelfClanMember>();
    const RolesEnum own = self ? RoleOf(self) : RolesEnum::NoClan;
    const ClanConfigSO& config = ClanService::instance().clanConfig;
    const ClanActionSwitches switches{.isPromoteEnableInTooltip = config.isPromoteEnableInTooltip,
                                      .isKickEnableInTooltip = config.isKickEnableInTooltip};
    QVariantList members;
    for (const CoreEntity member : world.With<ClanMember, MyClanMember>()) {
        if (member.Has<LegacyDestroyed>()) {
            continue;
        }
        const ClanActions actions =
            member.Has<SelfClanMember>() ? ClanActions{} : ActionsOn(own, RoleOf(member), switches);
        QVariantMap row = MemberRow(member);
        if (member.Has<BackendUser, BackendAvatar>()) {
            memberProfiles_[MemberUserId(member)] = member.Get<BackendAvatar>().value;
        }
        row["self"] = member.Has<SelfClanMember>();
        row["promote"] = Button(actions.promote);
        row["demote"] = Button(actions.demote);
        row["remove"] = Button(actions.remove);
        AddCommonButtons(row);
        members.append(row);
    }
    Arrange(members, memberOrder_);
    set_members(members);
    if (world.Count<clan::HideAllClanTooltips>() > 0) {
        memberTooltipOpen_ = messageTooltipOpen_ = false;
    }
    set_memberTooltip(OpenTooltip(members, world.Holder<ClickedClanMember>(), memberTooltipOpen_));

    QVariantList messages;
    for (const CoreEntity message :
         world.With<ClanMessage, ClanMessageContent, ClanMessageDate>()) {
        // The player's own message shows once the server has echoed it, with its id.
        if (message.Has<LegacyDestroyed>() || Value<BackendMessageId>(message).empty()) {
            continue;
        }
        const MessageContent& content = message.Get<ClanMessageContent>().value;
        const bool ownMessage = message.Has<MyClanMessage>();
        // Until the sender's profile is known, the account's name.
        const std::string* profile = SenderProfile(message);
        QString sender = profile ? ProfileName(*profile) : QString();
        if (sender.isEmpty()) {
            sender = Text(Value<BackendUsername>(message));
        }
        QVariantMap row{{"id", Text(Value<BackendMessageId>(message))},
                        {"sender", sender},
                        {"avatar", QString()},
                        {"frame", QString()},
                        {"text", QString()},
                        {"markup", QString()},
                        {"mine", false},
                        {"badWord", false},
                        {"answerable", false},
                        {"date", Text(message.Get<ClanMessageDate>().value)},
                        {"arrival", Arrival(message)},
                        {"kind", content.type}};
        switch (static_cast<ClanMessageType>(content.type)) {
            case ClanMessageType::ChatMessage: {
                const std::optional<std::string> words = ChatText(content.message);
                // Others' words that the filter caught are not shown; the player's own are,
                // with a word that others do not see them.
                if (!words || (!ownMessage && message.Has<BadWord>())) {
                    continue;
                }
                row["text"] = Text(*words);
                row["mine"] = ownMessage;
                // The picture waits for the writer's profile, as the name does.
                if (profile) {
                    const auto [avatar, frame] = Pictures(*profile);
                    row["avatar"] = avatar;
                    row["frame"] = frame;
                }
                row["badWord"] = message.Has<BadWord>();
                if (ownMessage && message.Has<BadWord>() && message.Has<ClanTextMessage>()) {
                    row["markup"] = StyledMarking(Text(message.Get<ClanTextMessage>().value),
                                                  markColor().name());
                }
                AddCommonButtons(row);
                break;
            }
            case ClanMessageType::JoinedGroup:
            case ClanMessageType::AddedtoGroup:
            case ClanMessageType::LeftGroup:
            case ClanMessageType::KickedfromGroup:
            case ClanMessageType::PromotedinGroup:
            case ClanMessageType::DemotedinGroup: break;
            case ClanMessageType::RequestJoinClan:
                // For the leaders: live while it waits, spent once answered here.
                if (ShowsJoinRequest(world, message)) {
                    row["answerable"] = true;
                } else if (!(message.Has<JoinRequestResolved>() && Leads(own))) {
                    continue;
                }
                break;
            default: continue;
        }
        messages.append(row);
    }
    // Oldest first; the server's times are whole seconds.
    const auto order = [](const QVariant& message) {
        const QVariantMap fields = message.toMap();
        return std::pair(QDateTime::fromString(fields["date"].toString(), Qt::ISODateWithMs),
                         fields["arrival"].toULongLong());
    };
    std::ranges::sort(messages,
                      [&](const QVariant& a, const QVariant& b) { return order(a) < order(b); });
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(engine().clock.UtcNow().time_since_epoch())
            .count();
    for (QVariant& message : messages) {
        QVariantMap fields = message.toMap();
        if (fields["kind"].toInt() == 0) {
            fields["age"] = Age(fields["id"].toString(), fields["date"].toString(), now);
            message = fields;
        }
    }
    set_messages(messages);
    set_clans({});

    QVariantMap messageTip;
    if (const CoreEntity clicked = world.Holder<ClickedClanMemberMessage>();
        messageTooltipOpen_ && clicked) {
        const QString id = Text(Value<BackendMessageId>(clicked));
        for (const QVariant& message : messages) {
            if (message.toMap()["id"].toString() == id) {
                messageTip = message.toMap();
            }
        }
    }
    messageTooltipOpen_ = !messageTip.isEmpty();
    set_messageTooltip(messageTip);
}

// A message's own copy of its sender's profile is the first that this run read of them, while the
// member list brings the current one with every load; a member who has left keeps their last.
const std::string* ClanPageView::SenderProfile(const CoreEntity& message) const {
    if (const auto known = memberProfiles_.find(Value<BackendSenderId>(message));
        known != memberProfiles_.end()) {
        return &known->second;
    }
    return message.Has<BackendAvatar>() ? &message.Get<BackendAvatar>().value : nullptr;
}

QString ClanPageView::Age(const QString& id, const QString& date, std::int64_t now) {
    auto shown = ages_.find(id);
    if (shown == ages_.end()) {
        const QDateTime sent = QDateTime::fromString(date, Qt::ISODateWithMs);
        if (!sent.isValid()) {
            return {};
        }
        // A server clock ahead of the device's stamps a message in the device's future: it is
        // new, and ages from its first sight on.
        const std::int64_t ageThen = std::max<std::int64_t>(now - sent.toSecsSinceEpoch(), 0);
        shown = ages_.emplace(id, std::pair(now, ageThen)).first;
    }
    // Redrawn once a minute from the first sight, as a clock on the wall would not be.
    const auto [firstSeen, ageThen] = shown->second;
    const std::int64_t age = ageThen + (now - firstSeen) / 60 * 60;
    return AgeText(age);
}

void ClanPageView::Search(const QString& text) {
    Guard([&] {
        if (text.isEmpty()) {
            return;
        }
        set_searching(true);
        ShowClanLoading(core());
        core().Create<RequestGetGroupsByName>(text.toStdString());
    });
}

void ClanPageView::ShowSuggestions() {
    Guard([&] { set_searching(false); });
}

void ClanPageView::Join(const QString& clanId) {
    Guard([&] {
        const CoreEntity clan = core().EntityWith<&Clan::clanId>(clanId.toStdString());
        if (!clan || !clan.Has<OpenClan>()) {
            Log::Info("You cannot join a private clan");
            return;
        }
        core().Create<RequestJoinGroup>(clanId.toStdString());
    });
}

void ClanPageView::ShowInfo(const QString& clanId) {
    Guard([&] {
        const CoreEntity clan = core().EntityWith<&Clan::clanId>(clanId.toStdString());
        if (!clan) {
            return;
        }
        // Moved in one step, so that the panel's members follow the clan asked for.
        if (const CoreEntity shown = core().Holder<ViewClanInfo>()) {
            shown.Clear<ViewClanInfo>();
        }
        clan.Raise<ViewClanInfo>();
        Navigation::instance().Send(Stream(Signals::ShowClanInfo));
    });
}

void ClanPageView::Leave() {
    Guard([&] { core().Create<RequestLeaveGroup>(); });
}

template <class Request>
void ClanPageView::Answer(const QString& messageId) {
    Guard([&] {
        for (const CoreEntity message : core().With<ClanMessage, BackendMessageId>()) {
            if (Text(message.Get<BackendMessageId>().value) == messageId) {
                // A spent request's buttons are greyed; a late tap does nothing.
                if (ShowsJoinRequest(core(), message)) {
                    message.Raise<Request>();
                }
                return;
            }
        }
    });
}

void ClanPageView::Accept(const QString& messageId) { Answer<RequestAddUserToGroup>(messageId); }
void ClanPageView::Deny(const QString& messageId) { Answer<RequestKickGroupUser>(messageId); }

void ClanPageView::RemoveMessage(const QString& messageId) {
    Guard([&] {
        for (const CoreEntity message : core().With<ClanMessage, BackendMessageId>()) {
            if (Text(message.Get<BackendMessageId>().value) == messageId &&
                message.Has<BackendChannelId>()) {
                message.Raise<RequestRemoveClanMessage>();
                return;
            }
        }
    });
}

void ClanPageView::Send(const QString& text) {
    Guard([&] {
        if (!chatReady()) {
            return;
        }
        const auto now = std::chrono::floor<std::chrono::seconds>(engine().clock.UtcNow());
        SendTextMessage(core(), text.toStdString(), fmt::format("{:%FT%TZ}", now));
    });
}

template <class Request>
void ClanPageView::Ask(const QString& userId) {
    Guard([&] {
        HideAllClanTooltips();
        for (const CoreEntity member : core().With<ClanMember, MyClanMember, BackendUser>()) {
            if (Text(MemberUserId(member)) == userId) {
                member.Raise<Request>();
                return;
            }
        }
        Log::Info("The member {} has gone from the clan", userId.toStdString());
    });
}

void ClanPageView::ClickMember(const QString& userId) {
    Guard([&] {
        if (!ClickMemberOf(core(), core().Holder<MyClan>(), userId)) {
            return;
        }
        memberTooltipOpen_ = true;
        messageTooltipOpen_ = false;
        Read();
    });
}

void ClanPageView::ClickMessage(const QString& messageId) {
    Guard([&] {
        for (const CoreEntity message : core().With<ClanMessage, BackendMessageId>()) {
            if (Text(message.Get<BackendMessageId>().value) == messageId) {
                Click<ClickedClanMemberMessage>(core(), message);
                messageTooltipOpen_ = true;
                memberTooltipOpen_ = false;
                Read();
                return;
            }
        }
    });
}

void ClanPageView::HideAllClanTooltips() {
    Guard([&] {
        core().Create<clan::HideAllClanTooltips>();
        memberTooltipOpen_ = messageTooltipOpen_ = false;
        set_memberTooltip({});
        set_messageTooltip({});
    });
}

void ClanPageView::ViewProfileClicked() {
    Guard([&] {
        HideAllClanTooltips();
        Log::Info("ViewProfileClicked");
    });
}

void ClanPageView::Promote(const QString& userId) { Ask<RequestPromoteGroupUser>(userId); }
void ClanPageView::Demote(const QString& userId) { Ask<RequestDemoteGroupUser>(userId); }
void ClanPageView::Remove(const QString& userId) { Ask<RequestKickGroupUser>(userId); }

}  // namespace zidu
