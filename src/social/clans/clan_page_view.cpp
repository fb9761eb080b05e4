/*
 * Keeps the clans page in step with the core's entities and turns the page's taps into request
 * components for other systems to answer. While the page is active, Follow calls Read once a
 * frame, and Read fills either the clan list or the player's own clan, depending on whether an
 * entity holds MyClan. Requests are not awaited here: their effects show when a later Read finds
 * the entities changed. The two tooltip flags are shared by the taps, the hide calls and Read, so
 * a flag and its property have to be cleared together.
 */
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
#include "social/clans/clan_creation.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_roles.h"
#include "social/clans/clan_rows.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;
using namespace clan_rows;

}  // namespace

void ClanPageView::OnCreate() {
    // Any button anywhere closes a message's tooltip. The click is told a frame late, so a
    // message's own tap, which opens its tooltip, is not one of them.
    ui().OnAny<UiButtonClicked>(*this, [this](const UiButtonClicked& clicked) {
        // Closing on these clicks would shut, a frame later, the tooltip that ClickMessage has
        // just opened.
        if (clicked.value.starts_with("Clan.message")) {
            return;
        }
        messageTooltipOpen_ = false;
        set_messageTooltip({});
    });
    // Only becoming active starts the loop; on becoming inactive the marker goes and Follow ends
    // at its own next check.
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
    // The marker is changed only when it differs from `open`, so a repeated call neither raises a
    // second one nor removes a missing one.
    if (open && !holder) {
        core().Raise<OpenClanPage>();
    } else if (!open && holder) {
        holder.Remove<OpenClanPage>();
    }
}

Task ClanPageView::Follow() {
    while (active()) {
        Read();
        // The loop tests active() again after the wait, so a page hidden in between gets no
        // further Read.
        co_await NextFrame();
    }
}

void ClanPageView::Read() {
    CoreContext& world = core();
    const CoreEntity mine = world.Holder<MyClan>();
    set_hasClan(static_cast<bool>(mine));
    set_loading(world.Has<ClanLoadingShown>());
    // Both are needed: a joined channel without a clan of the player's does not open the chat.
    set_chatReady(mine && world.Has<JoinedChatClan>());
    if (!mine) {
        ShowClanList(world);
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
    // Until the player's own member entity is there the role is NoClan, for which ActionsOn offers
    // no promote, demote or remove on anyone.
    const RolesEnum own = self ? RoleOf(self) : RolesEnum::NoClan;
    // The members come before the messages, so memberProfiles_ already holds this frame's profiles
    // when the message rows are built. The message tooltip comes last because it works on those
    // finished rows.
    ShowMembers(world, own);
    const QVariantList messages = MessageRows(world, own);
    set_messages(messages);
    set_clans({});
    ShowMessageTooltip(world, messages);
}

void ClanPageView::ShowClanList(CoreContext& world) {
    QVariantList rows;
    // Stays null while the list for the current mode is absent. A search without results yet
    // therefore shows an empty list, not the suggestions.
    const std::vector<std::string>* ids = nullptr;
    if (searching() && world.Has<SearchedClans>()) {
        ids = &world.Get<SearchedClans>().values;
    } else if (!searching() && world.Has<SuggestedClans>()) {
        ids = &world.Get<SuggestedClans>().values;
    }
    // The conditional yields a copy of the ids or an empty vector, and the loop keeps that
    // temporary alive until it ends.
    for (const std::string& id : ids ? *ids : std::vector<std::string>()) {
        // An id whose clan has no entity is skipped: three ids with one unknown give two rows, in
        // the order of the ids.
        if (const CoreEntity clan = world.EntityWith<&Clan::clanId>(id)) {
            rows.append(ClanRow(clan));
        }
    }
    set_clans(rows);
    set_members({});
    set_messages({});
    // The order belongs to the former clan's members; the next clan has to be arranged from an
    // empty one.
    memberOrder_.clear();
    memberTooltipOpen_ = messageTooltipOpen_ = false;
    set_memberTooltip({});
    set_messageTooltip({});
}

void ClanPageView::ShowMembers(CoreContext& world, RolesEnum own) {
    const ClanConfig& config = ClanService::instance().clanConfig;
    const ClanActionSwitches switches{.isPromoteEnableInTooltip = config.isPromoteEnableInTooltip,
                                      .isKickEnableInTooltip = config.isKickEnableInTooltip};
    QVariantList members;
    for (const CoreEntity member : world.With<ClanMember, MyClanMember>()) {
        // A removed member is marked before the member list is refreshed, so the row goes at once.
        if (member.Has<LegacyDestroyed>()) {
            continue;
        }
        // The player's own row gets default actions, all hidden, so nobody is offered a step on
        // themselves.
        const ClanActions actions =
            member.Has<SelfClanMember>() ? ClanActions{} : ActionsOn(own, RoleOf(member), switches);
        QVariantMap row = MemberRow(member);
        if (member.Has<BackendUser, BackendAvatar>()) {
            // Entries are overwritten but not erased here, so the last profile of someone who has
            // left the list can still be found by user id.
            memberProfiles_[MemberUserId(member)] = member.Get<BackendAvatar>().value;
        }
        row["self"] = member.Has<SelfClanMember>();
        row["promote"] = Button(actions.promote);
        row["demote"] = Button(actions.demote);
        row["remove"] = Button(actions.remove);
        AddCommonButtons(row);
        members.append(row);
    }
    // Sorting comes before the rows are published, so the page does not see them in the entities'
    // order.
    Arrange(members, memberOrder_);
    set_members(members);
    // The flags must fall before OpenTooltip reads one, or the tooltip would be filled again in
    // the same pass.
    if (world.Count<clan::HideAllClanTooltips>() > 0) {
        memberTooltipOpen_ = messageTooltipOpen_ = false;
    }
    // The flag goes by reference: if the clicked member's row is gone, for example after a
    // removal, OpenTooltip lowers it and the tooltip stays closed until the next tap.
    set_memberTooltip(OpenTooltip(members, world.Holder<ClickedClanMember>(), memberTooltipOpen_));
}

int ClanPageView::SearchMaxLength() { return kClanNameMaxLength; }

void ClanPageView::Search(const QString& text) {
    Guard([&] {
        // An empty text leaves the current mode and its list as they are.
        if (text.isEmpty()) {
            return;
        }
        set_searching(true);
        ShowClanLoading(core());
        core().Create<RequestGetGroupsByName>(text.toStdString());
    });
}

void ClanPageView::ShowSuggestions() {
    // Only the mode changes; the next Read then lists SuggestedClans, and no request is sent.
    Guard([&] { set_searching(false); });
}

void ClanPageView::Join(const QString& clanId) {
    Guard([&] {
        const CoreEntity clan = core().EntityWith<&Clan::clanId>(clanId.toStdString());
        // An id without an entity ends here too, with the same log line as a closed clan.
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
        // The mark is set before the signal goes out, so whoever reacts to the signal already
        // finds the new clan.
        clan.Raise<ViewClanInfo>();
        Navigation::instance().Send(Stream(Signals::ShowClanInfo));
    });
}

void ClanPageView::Leave() {
    Guard([&] { core().Create<RequestLeaveGroup>(); });
}

// Raises the request on the join request's message itself. The message is no ClanMember, so the
// systems that handle it take the user from its BackendSenderId. An unknown message id does
// nothing.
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
// Denying shares its request with removing a member; KickUserGroupSystem tells them apart by
// ClanMember and marks the join request resolved.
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
        // Floored to whole seconds because %T would otherwise print the fraction: 12:30:45.678 is
        // sent as T12:30:45Z.
        const auto now = std::chrono::floor<std::chrono::seconds>(engine().clock.UtcNow());
        SendTextMessage(core(), text.toStdString(), fmt::format("{:%FT%TZ}", now));
    });
}

template <class Request>
void ClanPageView::Ask(const QString& userId) {
    Guard([&] {
        // Comes before the search, so the tooltip closes even when the member is no longer there.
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
        // Without a clan, or with an id that is not among its members, the open tooltip stays as
        // it was.
        if (!ClickMemberOf(core(), core().Holder<MyClan>(), userId)) {
            return;
        }
        memberTooltipOpen_ = true;
        messageTooltipOpen_ = false;
        // Fills the tooltip now instead of on the next frame.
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
        // The entity carries the hide to those who look for it, as ShowMembers does, while the
        // lines below clear this page at once.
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
