/*
 * Keeps clan member entities in step with the backend's lists and works out the order of their
 * rows. ApplyClanMembers starts from the live entities that MembersOf finds, then reuses, creates
 * or marks them. MarkClanMembersStale moves the threshold by which the loader drops answers to
 * requests sent too early. ArrangeMemberRows works on plain values and touches no entity.
 */
#include "social/clans/clan_members.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace zidu {
using namespace clan;

std::string MemberUserId(const CoreEntity& member) { return member.Get<BackendUser>().value.id; }

void MarkClanMembersStale(CoreContext& core) {
    const CoreEntity mine = core.Holder<MyClan>();
    if (!mine) {
        return;
    }
    ClanMemberLoads loads =
        mine.Has<ClanMemberLoads>() ? mine.Get<ClanMemberLoads>() : ClanMemberLoads{};
    // A load's ticket is `sent` after its increment. With 4 sent, the threshold becomes 5: answers
    // to loads 1 to 4 are dropped, and the load raised below takes ticket 5 and passes.
    loads.firstAfterStep = loads.sent + 1;
    mine.Replace<ClanMemberLoads>(loads.sent, loads.applied, loads.firstAfterStep);
    mine.Raise<RefreshClanMembers>();
}

std::vector<std::string> ArrangeMemberRows(const std::vector<std::string>& shown,
                                           const std::vector<MemberScore>& present) {
    const auto above = [](const MemberScore* a, const MemberScore* b) {
        // Relies on the role values growing as rank falls, so that the smaller value goes higher.
        return a->score != b->score ? a->score > b->score : a->role < b->role;
    };
    // These point into `present`, so they hold just as long as that list is unchanged; the ids are
    // copied out at the end.
    std::vector<const MemberScore*> rows;
    for (const std::string& id : shown) {
        if (const auto found = std::ranges::find(present, id, &MemberScore::userId);
            found != present.end()) {
            rows.push_back(&*found);
        }
    }
    std::vector<const MemberScore*> batch;
    for (const MemberScore& member : present) {
        if (std::ranges::find(shown, member.userId) == shown.end()) {
            batch.push_back(&member);
        }
    }
    std::ranges::stable_sort(batch, above);
    // With one role throughout, shown scores 50, 30, 40 and newcomers 50, 35 give 50, 50, 35, 30,
    // 40: the new 50 follows its equal, 35 stops before 30, and 40 stays below 30. A newcomer
    // above no row goes last.
    for (const MemberScore* newcomer : batch) {
        rows.insert(std::ranges::find_if(
                        rows, [&](const MemberScore* row) { return above(newcomer, row); }),
                    newcomer);
    }
    std::vector<std::string> order;
    order.reserve(rows.size());
    for (const MemberScore* row : rows) {
        order.push_back(row->userId);
    }
    return order;
}

std::vector<CoreEntity> MembersOf(CoreContext& core, const std::string& clanId) {
    std::vector<CoreEntity> members;
    for (const CoreEntity member : core.With<ClanMember, ClanId, BackendUser>()) {
        if (member.Get<ClanId>().value == clanId && !member.Has<LegacyDestroyed>()) {
            members.push_back(member);
        }
    }
    return members;
}

std::vector<std::string> ApplyClanMembers(CoreContext& core, const std::string& clanId,
                                          const std::vector<api::GroupUser>& members, bool own,
                                          const std::string& selfUserId) {
    // Taken before entities are created, so the sweep at the end looks at earlier members alone.
    std::vector<CoreEntity> known = MembersOf(core, clanId);
    std::vector<std::string> listed;
    for (const api::GroupUser& entry : members) {
        const api::User& user = entry.user;
        const std::string& userId = user.id;
        if (userId.empty() || entry.state < 0 || entry.state > 3) {
            Log::Info("A clan member without an id or a state is skipped");
            continue;
        }
        const auto found = std::ranges::find_if(
            known, [&](const CoreEntity& e) { return MemberUserId(e) == userId; });
        CoreEntity member = found != known.end() ? *found : core.Create();
        // Just an entity without a score starts at 0; a reload keeps the last known score until a
        // newer one arrives.
        if (!member.Has<ClanMemberStatistics>()) {
            member.Add<ClanMemberStatistics>(0);
        }
        member.Raise<ClanMember>()
            .Replace<State>(static_cast<RolesEnum>(entry.state))
            .Replace<BackendUser>(user)
            .Replace<ClanId>(clanId)
            .Replace<BackendAvatar>(user.avatarUrl)
            .SetFlag<ClanMemberOnline>(user.online);
        if (own) {
            member.Raise<MyClanMember>();
            if (userId == selfUserId && !member.Has<SelfClanMember>()) {
                // The former holder gives up the flag first, so that it moves from one entity to
                // the other.
                if (const CoreEntity former = core.Holder<SelfClanMember>()) {
                    former.Remove<SelfClanMember>();
                }
                member.Raise<SelfClanMember>();
            }
        }
        listed.push_back(userId);
    }
    // An entry skipped above is not in `listed`, so an entity it had from an earlier load is
    // marked as well. Marked entities drop out of MembersOf at once.
    for (const CoreEntity& member : known) {
        if (std::ranges::find(listed, MemberUserId(member)) == listed.end()) {
            member.Raise<LegacyDestroyed>();
        }
    }
    if (const CoreEntity clan = core.EntityWith<&Clan::clanId>(clanId)) {
        clan.Replace<ClanMemberCount>(static_cast<std::int32_t>(members.size()));
    }
    return listed;
}

}  // namespace zidu
