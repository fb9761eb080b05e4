#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <string>
#include <utility>
#include <vector>

#include "shell/contexts.h"
#include "shell/profile_data.h"
#include "social/clans/clan_roles.h"

// The rows that the clans' views show, as maps of plain texts, and their tooltips.
namespace zidu::clan_rows {

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

template <class Component>
std::string Value(const CoreEntity& entity) {
    return entity.Has<Component>() ? entity.Get<Component>().value : std::string();
}

// The profile's display name, which the player chose; the account's own names are ids.
QString ProfileName(const std::string& profile);
// The avatar and frame pictures of a profile text, as the clans' settings want them shown.
std::pair<QString, QString> Pictures(const std::string& profileText);

// {id, name, badge, members, capacity, open, pending, description, province, requiredLevel}
QVariantMap ClanRow(const CoreEntity& clan);
clan::RolesEnum RoleOf(const CoreEntity& member);
// {id, name, avatar, frame, role, roleText, rank, trophies}
QVariantMap MemberRow(const CoreEntity& member);
// Puts the rows in the order in which they show, which `order` keeps from frame to frame.
void Arrange(QVariantList& rows, std::vector<std::string>& order);

// A tooltip's button: {shown, enabled}.
QVariantMap Button(bool shown, bool enabled);
QVariantMap Button(const ClanAction& action);
// Report and profile, which every tooltip has.
void AddCommonButtons(QVariantMap& row);

CoreEntity MemberById(CoreContext& world, const QString& userId, const std::string& clanId);
// Marks the clan's member of that user id as the clicked one; false when the clan has none.
bool ClickMemberOf(CoreContext& world, const CoreEntity& clan, const QString& userId);

// The clicked mark is unique: taken from whoever holds it, then set, so a second tap on the
// same row reopens its tooltip.
template <class Clicked>
void Click(CoreContext& world, const CoreEntity& clicked) {
    if (const CoreEntity former = world.Holder<Clicked>()) {
        former.Remove<Clicked>();
    }
    clicked.Raise<Clicked>();
}

// The open tooltip's row: the clicked member's, while the tooltip is open and the row shows.
QVariantMap OpenTooltip(const QVariantList& rows, const CoreEntity& clicked, bool& open);

}  // namespace zidu::clan_rows
