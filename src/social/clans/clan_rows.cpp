/*
 * Turns clan and member entities into the maps that the page shows, and holds the helpers for
 * clicks, sorting and tooltips around them. The maps are also read back: Arrange takes id,
 * trophies and rank from finished member rows, and OpenTooltip finds the clicked member by the
 * row's id. Those keys and their types must therefore stay the same on both sides.
 */
#include "social/clans/clan_rows.h"

#include "shell/components/clans.h"
#include "shell/nickname.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_service.h"

namespace zidu::clan_rows {
namespace {

using namespace clan;

QString RoleKey(RolesEnum role) {
    switch (role) {
        case RolesEnum::Superadmin: return QStringLiteral("superadmin");
        case RolesEnum::Admin: return QStringLiteral("admin");
        case RolesEnum::JoinRequest: return QStringLiteral("joinRequest");
        // NoClan falls here too and is shown as a plain member.
        default: return QStringLiteral("member");
    }
}

// Another player's profile text: the default profile when empty, none when it is no profile.
std::optional<ZiduProfileData> Profile(const std::string& profile) {
    // Empty text and unreadable text differ: the first gives the configured default, the second no
    // profile, which leaves name and pictures empty.
    return profile.empty() ? std::optional(ProfileService::instance().configs().defaultProfileData)
                           : ZiduProfileData::FromJson(profile);
}

QString UserName(const api::User& user) {
    return Text(user.displayName.empty() ? user.username : user.displayName);
}

QString UserId(const CoreEntity& member) {
    return member.Has<BackendUser>() ? Text(MemberUserId(member)) : QString();
}

}  // namespace

QString ProfileName(const std::string& profile) {
    const std::optional<ZiduProfileData> parsed = Profile(profile);
    // An empty result tells MemberRow to fall back to the account's own name.
    return parsed && parsed->displayName ? ShownName(*parsed->displayName) : QString();
}

QVariantMap ClanRow(const CoreEntity& clan) {
    const std::optional<QString> badge = ClanService::instance().ShownBadge(Value<ClanBadge>(clan));
    // Components that a clan lacks become plain values, 0 for the counts and false for the marks,
    // so each row has the same keys.
    return {{"id", Text(clan.Get<Clan>().clanId)},
            {"name", Text(Value<ClanName>(clan))},
            {"description", Text(Value<ClanDescription>(clan))},
            {"badge", badge.value_or(QString())},
            {"members", clan.Has<ClanMemberCount>() ? clan.Get<ClanMemberCount>().value : 0},
            {"capacity", clan.Has<ClanCapacity>() ? clan.Get<ClanCapacity>().value : 0},
            {"open", clan.Has<OpenClan>()},
            {"pending", clan.Has<BackendPendingJoinClan>()},
            {"province", ShownProvinceName(Value<Province>(clan))},
            {"requiredLevel", Text(Value<ClanRequiredLevel>(clan))}};
}

RolesEnum RoleOf(const CoreEntity& member) {
    // A member without a State counts as a plain Member, which ActionsOn treats as open to
    // promotion and removal by a leader.
    return member.Has<State>() ? member.Get<State>().value : RolesEnum::Member;
}

std::pair<QString, QString> Pictures(const std::string& profileText) {
    const ClanService& clans = ClanService::instance();
    const ClanConfig& config = clans.clanConfig;
    const std::optional<ZiduProfileData> profile = Profile(profileText);
    const auto picture = [&](bool wanted, const ZiduProfileData::Text& key,
                             const std::string& property) {
        // Gives an empty text when the configuration turns the picture off, the profile names no
        // item, or no picture is found for the item.
        return wanted && key ? clans.ItemPicture(*key, property).value_or(QString()) : QString();
    };
    if (!profile) {
        return {};
    }
    return {picture(config.isHaveAvatar, profile->avatarItemKey, config.avatarIconKey),
            picture(config.isHaveBorder, profile->borderItemKey, config.avatarBorderIconKey)};
}

QVariantMap MemberRow(const CoreEntity& member) {
    const RolesEnum role = RoleOf(member);
    // BackendAvatar holds the profile's text, not an image; both the name here and the picture
    // keys below are parsed from it.
    QString name =
        member.Has<BackendAvatar>() ? ProfileName(member.Get<BackendAvatar>().value) : QString();
    if (name.isEmpty()) {
        // The account's display name comes next, then its username; a member without BackendUser
        // goes through an empty user.
        name = UserName(member.Has<BackendUser>() ? member.Get<BackendUser>().value : api::User{});
    }
    const ClanConfig& config = ClanService::instance().clanConfig;
    const auto [avatar, frame] = Pictures(Value<BackendAvatar>(member));
    return {{"id", UserId(member)},
            {"name", name},
            {"avatar", avatar},
            {"frame", frame},
            {"role", RoleKey(role)},
            {"roleText", Text(config.GetRoleString(role))},
            {"rank", static_cast<int>(role)},
            {"trophies",
             member.Has<ClanMemberStatistics>() ? member.Get<ClanMemberStatistics>().value : 0}};
}

// Sorts the rows by an order that the caller keeps between calls. The former order goes into
// ArrangeMemberRows together with the present scores, and the result replaces it.
void Arrange(QVariantList& rows, std::vector<std::string>& order) {
    std::vector<MemberScore> present;
    for (const QVariant& row : rows) {
        const QVariantMap fields = row.toMap();
        // The rank is the role as a number, put there by MemberRow for this cast back.
        present.push_back({fields["id"].toString().toStdString(), fields["trophies"].toInt(),
                           static_cast<RolesEnum>(fields["rank"].toInt())});
    }
    order = ArrangeMemberRows(order, present);
    const auto place = [&](const QVariant& row) {
        // The place is the id's index in `order`: with order {b, a}, the rows a and b get 1 and 0
        // and come out as b, a. An id that is not in it gets order.size() and sorts last.
        return std::ranges::find(order, row.toMap()["id"].toString().toStdString()) - order.begin();
    };
    std::ranges::sort(rows,
                      [&](const QVariant& a, const QVariant& b) { return place(a) < place(b); });
}

QVariantMap Button(bool shown, bool enabled) {
    // A hidden button is reported as disabled whatever was asked for, so Button(false, true) gives
    // false for both.
    return {{"shown", shown}, {"enabled", shown && enabled}};
}
QVariantMap Button(const ClanAction& action) { return Button(action.shown, action.enabled); }

void AddCommonButtons(QVariantMap& row) {
    row["report"] = Button(true, true);
    row["profile"] = Button(true, ClanService::instance().clanConfig.isShowProfileEnableInTooltip);
}

CoreEntity MemberById(CoreContext& world, const QString& userId, const std::string& clanId) {
    // Only members of the given clan are searched, so a player listed under another clan is not
    // matched.
    for (const CoreEntity member : MembersOf(world, clanId)) {
        if (UserId(member) == userId) {
            return member;
        }
    }
    return {};
}

bool ClickMemberOf(CoreContext& world, const CoreEntity& clan, const QString& userId) {
    // A null clan gives a null member, and the answer is then false with no click marked.
    const CoreEntity member =
        clan ? MemberById(world, userId, clan.Get<Clan>().clanId) : CoreEntity();
    if (member) {
        Click<ClickedClanMember>(world, member);
    }
    return static_cast<bool>(member);
}

// Copies the clicked member's current row on each call, so an open tooltip follows changes of role
// and buttons. A closed flag, no clicked member or a missing row gives an empty map.
QVariantMap OpenTooltip(const QVariantList& rows, const CoreEntity& clicked, bool& open) {
    if (open && clicked) {
        const QString id = UserId(clicked);
        for (const QVariant& row : rows) {
            if (row.toMap()["id"].toString() == id) {
                return row.toMap();
            }
        }
    }
    // Lowered here so that the tooltip does not spring open again if the row comes back later.
    open = false;
    return {};
}

}  // namespace zidu::clan_rows
