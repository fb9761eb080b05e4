#include "social/clans/clan_page_view.h"

#include <fmt/chrono.h>

#include <QDateTime>
#include <chrono>

#include "shell/components/clans.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_roles.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString RoleKey(RolesEnum role) {
    switch (role) {
        case RolesEnum::Superadmin: return QStringLiteral("superadmin");
        case RolesEnum::Admin: return QStringLiteral("admin");
        case RolesEnum::JoinRequest: return QStringLiteral("joinRequest");
        default: return QStringLiteral("member");
    }
}

QString UserName(const nlohmann::json& user) {
    if (!user.is_object()) {
        return {};
    }
    const auto name = [&](const char* key) {
        const auto found = user.find(key);
        return found != user.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    const std::string shown = name("display_name");
    return Text(shown.empty() ? name("username") : shown);
}

QVariantMap ClanRow(const CoreEntity& clan) {
    return {{"id", Text(clan.Get<Clan>().clanId)},
            {"name", Text(clan.Has<ClanName>() ? clan.Get<ClanName>().value : "")},
            {"badge", Text(clan.Has<ClanBadge>() ? clan.Get<ClanBadge>().value : "0")},
            {"members", clan.Has<ClanMemberCount>() ? clan.Get<ClanMemberCount>().value : 0},
            {"capacity", clan.Has<ClanCapacity>() ? clan.Get<ClanCapacity>().value : 0},
            {"open", clan.Has<OpenClan>()},
            {"pending", clan.Has<NakamaPendingJoinClan>()}};
}

bool Offered(const ClanAction& action) { return action.shown && action.enabled; }

qulonglong Arrival(const CoreEntity& message) {
    return message.Has<ClanMessageArrival>() ? message.Get<ClanMessageArrival>().value : 0;
}

}  // namespace

void ClanPageView::OnCreate() {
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
        return;
    }

    const QVariantMap panel = ClanRow(mine);
    set_clanName(panel["name"].toString());
    set_clanDescription(Text(mine.Has<ClanDescription>() ? mine.Get<ClanDescription>().value : ""));
    set_clanBadge(panel["badge"].toString());
    set_clanOpen(panel["open"].toBool());
    set_memberCount(panel["members"].toInt());
    set_capacity(panel["capacity"].toInt());

    const CoreEntity self = world.Holder<SelfClanMember>();
    const RolesEnum own = self && self.Has<State>() ? self.Get<State>().value : RolesEnum::Member;
    const ClanConfigSO& config = ClanService::instance().ClanConfig;
    const ClanActionSwitches switches{.isPromoteEnableInTooltip = config.isPromoteEnableInTooltip,
                                      .isKickEnableInTooltip = config.isKickEnableInTooltip};
    QVariantList members;
    for (const CoreEntity member : world.With<ClanMember, MyClanMember>()) {
        const RolesEnum role = member.Has<State>() ? member.Get<State>().value : RolesEnum::Member;
        const nlohmann::json& user =
            member.Has<NakamaUser>() ? member.Get<NakamaUser>().value : nlohmann::json();
        const ClanActions actions =
            member.Has<SelfClanMember>() ? ClanActions{} : ActionsOn(own, role, switches);
        members.append(QVariantMap{
            {"id", Text(user.is_object() ? user.value("id", "") : "")},
            {"name", UserName(user)},
            {"role", RoleKey(role)},
            {"rank", static_cast<int>(role)},
            {"trophies",
             member.Has<ClanMemberStatistics>() ? member.Get<ClanMemberStatistics>().value : 0},
            {"self", member.Has<SelfClanMember>()},
            {"promote", Offered(actions.promote)},
            {"demote", Offered(actions.demote)},
            {"remove", Offered(actions.remove)}});
    }
    // Leaders first, then by trophies; the server's order is by neither.
    std::ranges::stable_sort(members, [](const QVariant& a, const QVariant& b) {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x["rank"].toInt() != y["rank"].toInt()) {
            return x["rank"].toInt() < y["rank"].toInt();
        }
        return x["trophies"].toInt() > y["trophies"].toInt();
    });
    set_members(members);

    QVariantList messages;
    for (const CoreEntity message :
         world.With<ClanMessage, ClanMessageContent, ClanMessageDate>()) {
        // The player's own message shows once the server has echoed it, with its id.
        if (message.Has<PlayfabDestroyed>() || !message.Has<NakamaMessageId>() ||
            message.Get<NakamaMessageId>().value.empty()) {
            continue;
        }
        const MessageContent& content = message.Get<ClanMessageContent>().value;
        const bool own = message.Has<MyClanMessage>();
        const QString sender =
            Text(message.Has<NakamaUsername>() ? message.Get<NakamaUsername>().value : "");
        if (content.type == static_cast<int>(ClanMessageType::ChatMessage)) {
            const std::optional<std::string> words = ChatText(content.message);
            // Others' words that the filter caught are not shown.
            if (!words || (!own && message.Has<BadWord>())) {
                continue;
            }
            messages.append(QVariantMap{
                {"id",
                 Text(message.Has<NakamaMessageId>() ? message.Get<NakamaMessageId>().value : "")},
                {"sender", sender},
                {"text", Text(*words)},
                {"mine", own},
                {"date", Text(message.Get<ClanMessageDate>().value)},
                {"arrival", Arrival(message)},
                {"kind", 0}});
        } else {
            messages.append(QVariantMap{
                {"id",
                 Text(message.Has<NakamaMessageId>() ? message.Get<NakamaMessageId>().value : "")},
                {"sender", sender},
                {"text", QString()},
                {"mine", false},
                {"date", Text(message.Get<ClanMessageDate>().value)},
                {"arrival", Arrival(message)},
                {"kind", content.type}});
        }
    }
    // Oldest first; the server's times are whole seconds.
    const auto order = [](const QVariant& message) {
        const QVariantMap fields = message.toMap();
        return std::pair(QDateTime::fromString(fields["date"].toString(), Qt::ISODateWithMs),
                         fields["arrival"].toULongLong());
    };
    std::ranges::sort(messages,
                      [&](const QVariant& a, const QVariant& b) { return order(a) < order(b); });
    set_messages(messages);
    set_clans({});
}

void ClanPageView::Search(const QString& text) {
    Guard([&] {
        set_searching(true);
        core().Create<RequestGetGroupsByName>(text.toStdString());
    });
}

void ClanPageView::ShowSuggestions() {
    Guard([&] { set_searching(false); });
}

void ClanPageView::Join(const QString& clanId) {
    Guard([&] { core().Create<RequestJoinGroup>(clanId.toStdString()); });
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
        for (const CoreEntity member : core().With<ClanMember, MyClanMember, NakamaUser>()) {
            const nlohmann::json& user = member.Get<NakamaUser>().value;
            if (user.is_object() && Text(user.value("id", "")) == userId) {
                member.Raise<Request>();
                return;
            }
        }
        Log::Info("The member {} has gone from the clan", userId.toStdString());
    });
}

void ClanPageView::Promote(const QString& userId) { Ask<RequestPromoteGroupUser>(userId); }
void ClanPageView::Demote(const QString& userId) { Ask<RequestDemoteGroupUser>(userId); }
void ClanPageView::Remove(const QString& userId) { Ask<RequestKickGroupUser>(userId); }

}  // namespace zidu
