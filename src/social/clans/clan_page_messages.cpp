// The chat of the player's clan on the clan page: its rows, their ages and their tooltip.

#include <QDateTime>
#include <algorithm>
#include <chrono>

#include "platform/ui/localization.h"
#include "shell/components/clans.h"
#include "shell/profile_data.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_page_view.h"
#include "social/clans/clan_roles.h"
#include "social/clans/clan_rows.h"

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

QVariantList ClanPageView::MessageRows(CoreContext& world, RolesEnum own) {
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
            case ClanMessageType::AddedToGroup:
            case ClanMessageType::LeftGroup:
            case ClanMessageType::KickedFromGroup:
            case ClanMessageType::PromotedInGroup:
            case ClanMessageType::DemotedInGroup: break;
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
    return messages;
}

void ClanPageView::ShowMessageTooltip(CoreContext& world, const QVariantList& messages) {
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

}  // namespace zidu
