/*
 * Shows the clan whose entity holds ViewClanInfo, by polling: while the view is active, a task
 * reads the core each frame and rewrites the panel's properties. Clicks change the core or the
 * local tooltip flag, and the reads carry the result to the screen. Deactivation closes the panel,
 * which also takes ViewClanInfo off the clan's entity.
 */
#include "social/clans/clan_info_view.h"

#include "shell/components/clans.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_rows.h"

namespace zidu {

using namespace clan;
using namespace clan_rows;

void ClanInfoJoinView::OnCreate() {
    connect(this, &ClanInfoJoinView::activeChanged, this, [this] {
        Guard([this] {
            if (active()) {
                Run(Follow());
            } else {
                Close();
            }
        });
    });
}

// Reads before it waits, so activation fills the panel without a frame's delay. The loop ends when
// it next resumes and finds the view inactive.
Task ClanInfoJoinView::Follow() {
    while (active()) {
        Read();
        co_await NextFrame();
    }
}

void ClanInfoJoinView::Read() {
    const CoreEntity viewed = core().Holder<ViewClanInfo>();
    if (!viewed) {
        set_viewed({});
        set_members({});
        memberOrder_.clear();
        return;
    }
    set_viewed(ClanRow(viewed));
    const std::string& id = viewed.Get<Clan>().clanId;
    // Each opening makes the panel's rows anew.
    if (id != orderedClan_ || members().isEmpty()) {
        memberOrder_.clear();
        orderedClan_ = id;
    }
    QVariantList members;
    for (const CoreEntity member : MembersOf(core(), id)) {
        QVariantMap row = MemberRow(member);
        AddCommonButtons(row);
        members.append(row);
    }
    Arrange(members, memberOrder_);
    set_members(members);
    // A request to hide that stands in the core closes this tooltip too, whoever made it; the flag
    // must fall before the tooltip is worked out below.
    if (core().Count<clan::HideAllClanTooltips>() > 0) {
        memberTooltipOpen_ = false;
    }
    set_memberTooltip(OpenTooltip(members, core().Holder<ClickedClanMember>(), memberTooltipOpen_));
}

void ClanInfoJoinView::ClickMember(const QString& userId) {
    Guard([&] {
        if (!ClickMemberOf(core(), core().Holder<ViewClanInfo>(), userId)) {
            return;
        }
        // Set before the read, which works out the tooltip from this flag, so it opens within the
        // click.
        memberTooltipOpen_ = true;
        Read();
    });
}

void ClanInfoJoinView::HideAllClanTooltips() {
    Guard([&] {
        core().Create<clan::HideAllClanTooltips>();
        memberTooltipOpen_ = false;
        set_memberTooltip({});
    });
}

void ClanInfoJoinView::ViewProfileClicked() {
    Guard([&] {
        HideAllClanTooltips();
        Log::Info("ViewProfileClicked");
    });
}

void ClanInfoJoinView::JoinClan() {
    Guard([&] {
        const CoreEntity viewed = core().Holder<ViewClanInfo>();
        // The request needs the backend clan's id; until the entity carries it, the click does
        // nothing.
        if (!viewed || !viewed.Has<BackendClanEntity>()) {
            return;
        }
        core().Create<RequestJoinGroup>(viewed.Get<BackendClanEntity>().value.id);
    });
}

void ClanInfoJoinView::Close() {
    Guard([&] {
        memberOrder_.clear();
        memberTooltipOpen_ = false;
        set_memberTooltip({});
        // The flag sits on the clan's own entity, which stays.
        if (const CoreEntity shown = core().Holder<ViewClanInfo>()) {
            shown.Clear<ViewClanInfo>();
        }
    });
}

}  // namespace zidu
