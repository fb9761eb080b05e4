#pragma once

#include <memory>
#include <string>

#include "shell/components/clans.h"
#include "social/clans/clan_members.h"
#include "support/backend_fakes.h"
#include "support/game_test.h"

namespace zidu {

// One device whose clans, boards and accounts are kept in memory. A test puts the clans that it
// needs into `clans` and then launches the game. The wire is the real server's tests'.
class OfflineClansTest : public GameTest {
protected:
    OfflineClansTest() {
        player.options.clans = clans;
        player.options.boards = std::make_shared<FakeBoards>();
        player.options.accounts = accounts;
        clans->accounts = accounts;
    }

    // The player's row in a clan's member list as the game holds it, or none.
    CoreEntity MemberOf(const std::string& clanId, const std::string& userId) {
        for (const CoreEntity member : MembersOf(core(), clanId)) {
            if (MemberUserId(member) == userId) {
                return member;
            }
        }
        return {};
    }
    clan::RolesEnum RoleOf(const std::string& clanId, const std::string& userId) {
        const CoreEntity member = MemberOf(clanId, userId);
        return member ? member.Get<clan::State>().value : clan::RolesEnum::NoClan;
    }

    static constexpr const char* kPlayer = FakeBoards::kPlayerId;
    std::shared_ptr<FakeClans> clans = std::make_shared<FakeClans>();
    std::shared_ptr<FakeAccounts> accounts = std::make_shared<FakeAccounts>();
};

}  // namespace zidu
