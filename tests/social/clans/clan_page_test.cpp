#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include "platform/ui/localization.h"
#include "platform/ui/stage.h"
#include "platform/ui/view_host.h"
#include "shell/components/clans.h"
#include "shell/services/economy_services.h"
#include "social/clans/clan_creation.h"
#include "social/clans/clan_rows.h"
#include "support/clan_price.h"
#include "support/offline_clans.h"

namespace zidu {
namespace {

using namespace clan;

// One device whose clans are kept in memory, its chat hearing what their channels are told; the
// others in a clan act through the fake. The test puts the clans in and then starts the game.
class ClanPageFlowTest : public OfflineClansTest {
protected:
    static std::int64_t Balance(Client& client) {
        const Engine::Scope scope(client.engine());
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }
    ClanPageFlowTest() {
        clans->push = [this](const api::ChannelMessage& message) {
            core().Create<BackendReceivedChannelMessage>(message);
        };
    }
    void Clan(const std::string& id, const std::string& name, bool open,
              std::map<std::string, api::GroupState> members) {
        clans->clans[id] = {.group = {.id = id,
                                      .name = name,
                                      .description = "Ours",
                                      .avatarUrl = "5",
                                      .langTag = "23",
                                      .metadata = "{}",
                                      .open = open,
                                      .maxCount = 50},
                            .members = std::move(members)};
    }
    // Back from the clan's panel and into the tab again, which shows the player's clan.
    bool RevisitedAsMember(const QString& clanName) {
        player.PressBack();
        player.Tap("TabBar.home");
        player.Tap("TabBar.clan");
        return Settled([&] { return player.Shows("Clan.leave") && player.ShowsText(clanName); });
    }
    bool Settled(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 && !done(); ++frame) {
            simulation.Step();
        }
        return done();
    }
    QString Property(const QString& item, const char* name) {
        return player.Item(item).property(name).toString();
    }
    QVariantList Rows(const QString& list) { return player.Item(list).property("model").toList(); }
    // The index of the first member row that is not the player's own, or -1.
    int OtherMemberRow() {
        const QVariantList rows = Rows("Clan.members");
        for (int row = 0; row < rows.size(); ++row) {
            if (!rows[row].toMap()["self"].toBool()) {
                return row;
            }
        }
        return -1;
    }
    QString OtherMemberRole() {
        const int row = OtherMemberRow();
        const QVariantList rows = Rows("Clan.members");
        return rows.size() == 2 && row >= 0 ? rows[row].toMap()["role"].toString() : QString();
    }
    // Each member row, the player's own as "leader", by role.
    std::vector<std::string> Roles() {
        std::vector<std::string> shown;
        for (const QVariant& row : Rows("Clan.members")) {
            shown.push_back(row.toMap()["self"].toBool()
                                ? "leader"
                                : row.toMap()["role"].toString().toStdString());
        }
        return shown;
    }
    // The index of the chat's first join request, or -1.
    int JoinRequestRow() {
        const QVariantList rows = Rows("Clan.messages");
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].toMap()["kind"] == 10) {
                return row;
            }
        }
        return -1;
    }
    QString OwnMemberRole() {
        for (const QVariant& row : Rows("Clan.members")) {
            if (row.toMap()["self"].toBool()) {
                return row.toMap()["role"].toString();
            }
        }
        return {};
    }
    // The text of the chat's first notice of this kind as shown, or "".
    QString Notice(int kind) {
        for (const QVariant& row : Rows("Clan.messages")) {
            if (row.toMap()["kind"] == kind) {
                const QString text = row.toMap()["sender"].toString() + " " +
                                     qtTrId(("clan.notice." + std::to_string(kind)).c_str());
                return player.ShowsText(text) ? text : QString();
            }
        }
        return {};
    }
    void InPersian() {
        const Engine::Scope scope(player.engine());
        Localization::instance().Select("fa");
    }
    void Say(const QString& words) {
        ASSERT_TRUE(
            Settled([&] { return player.Item("Clan.send").property("available").toBool(); }));
        player.Tap("Clan.chatInput");
        player.Type(words);
        player.Tap("Clan.send");
    }
};

TEST_F(ClanPageFlowTest, APlayerFindsAClanJoinsItAndChatsByTaps) {
    Clan("lions", "Lions", true, {{"lion", api::GroupState::kSuperadmin}});
    Clan("tigers", "Tigers", true, {{"tiger", api::GroupState::kSuperadmin}});
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.clan1"); })) << "both suggested";

    player.Tap("Clan.search");
    player.Type("Tig");
    player.Tap("Clan.find");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("Tigers") && !player.Shows("Clan.clan1"); }))
        << "only the clan found";
    EXPECT_FALSE(player.ShowsText("Lions"));

    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));
    EXPECT_EQ(core().Holder<MyClan>().Get<clan::Clan>().clanId, "tigers");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("Tigers"); })) << "the clan's panel";

    Say("<b>salam</b>");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("<b>salam</b>"); }))
        << "echoed, and shown as typed";

    // A bad word: the writer sees their words, the caught one in bold and the rest as typed,
    // with a notice; the others nothing of them.
    Say("shit <i>happens</i>");
    ASSERT_TRUE(Settled([&] {
        return player.ShowsText(
            R"(<b><font color="#ffc53d">shit</font></b> &lt;i&gt;happens&lt;/i&gt;)");
    }));
    EXPECT_TRUE(player.ShowsText("Others will not see this message"));
    Say("after");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("after"); }));
    EXPECT_THAT(clans->asked, testing::Contains(testing::HasSubstr("after")));

    // A member's tooltip on the leader offers no step, only the report and the profile.
    ASSERT_TRUE(Settled([&] { return OtherMemberRow() >= 0; }));
    player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
    ASSERT_TRUE(player.Shows("Clan.memberTip"));
    for (const char* step : {"promote", "demote", "remove"}) {
        EXPECT_FALSE(player.Shows(QString("Clan.memberTip.") + step)) << step;
    }
    EXPECT_TRUE(player.Shows("Clan.memberTip.report"));
    EXPECT_TRUE(player.Shows("Clan.memberTip.profile"));
}

TEST_F(ClanPageFlowTest, TheLeaderReadsAMembersWordsAndPromotesThemByTheirRowsTooltip) {
    Clan("tigers", "Tigers", true,
         {{kPlayer, api::GroupState::kSuperadmin}, {"sara", api::GroupState::kMember}});
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));
    clans->Tell("tigers", {.content = R"({"message":"<b>salam</b>"})", .senderId = "sara"});

    // The words open their writer's tooltip, which any button closes.
    ASSERT_TRUE(Settled([&] { return player.ShowsText("<b>salam</b>"); }));
    const QVariantList said = Rows("Clan.messages");
    const auto salam = std::ranges::find_if(
        said, [](const QVariant& row) { return row.toMap()["text"] == "<b>salam</b>"; });
    ASSERT_NE(salam, said.end());
    // A writer who never chose a name is called so in the game's language.
    EXPECT_EQ(salam->toMap()["sender"], "Guest Player");
    player.Tap(QString("Clan.message%1.words").arg(salam - said.begin()));
    ASSERT_TRUE(player.Shows("Clan.messageTip.report"));
    EXPECT_FALSE(player.Shows("Clan.messageTip.promote"));
    player.Tap("Clan.send");
    EXPECT_FALSE(player.Shows("Clan.messageTip"));

    // A member's bad words are not shown to the others.
    for (const char* words : {"shit <i>happens</i>", "after"}) {
        clans->Tell("tigers",
                    {.content = nlohmann::json{{"message", words}}.dump(), .senderId = "sara"});
    }
    ASSERT_TRUE(Settled([&] { return player.ShowsText("after"); }));
    EXPECT_FALSE(player.ShowsText("shit <i>happens</i>"));

    ASSERT_TRUE(Settled([&] { return OtherMemberRow() >= 0; }));
    player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
    ASSERT_TRUE(player.Shows("Clan.memberTip.promote"));
    EXPECT_TRUE(player.Shows("Clan.memberTip.remove"));
    EXPECT_FALSE(player.Shows("Clan.memberTip.demote")) << "a member has no rank below";
    // Its own row's tooltip is another: the first closes.
    player.Tap(QString("Clan.member%1").arg(1 - OtherMemberRow()));
    EXPECT_FALSE(player.Shows("Clan.memberTip.promote"));
    player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
    player.Tap("Clan.memberTip.promote");
    EXPECT_FALSE(player.Shows("Clan.memberTip")) << "a step closes the tooltip";
    ASSERT_TRUE(Settled([&] { return OtherMemberRole() == "admin"; }));
}

TEST_F(ClanPageFlowTest, AMessageStampedAheadOfTheDeviceClockReadsAsNewAndAgesFromThere) {
    Clan("tigers", "Tigers", true, {{kPlayer, api::GroupState::kSuperadmin}});
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));

    // The server's clock, which stamps the message, is an hour ahead of the device's.
    clans->stamp = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                               std::chrono::floor<std::chrono::seconds>(simulation.wallClock->now +
                                                                        std::chrono::hours(1)));
    Say("salam");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("salam"); }));
    const auto age = [&] {
        for (const QVariant& row : Rows("Clan.messages")) {
            if (row.toMap()["text"] == "salam") {
                return row.toMap()["age"].toString().toStdString();
            }
        }
        return std::string();
    };
    EXPECT_EQ(age(), "00s");
    EXPECT_TRUE(player.ShowsText("00s"));
    simulation.Wait(61s);
    EXPECT_EQ(age(), "01m:00s");
    // In Persian the units are words of its own, not Latin letters among Persian digits.
    {
        const Engine::Scope scope(player.engine());
        Localization::instance().Select("fa");
    }
    simulation.Wait(60s);
    EXPECT_EQ(age(), "02 دقیقه و 00 ثانیه");
}

// A newcomer's row takes its place among those shown: at equal trophies, below the leader, both as
// a request and once accepted.
TEST_F(ClanPageFlowTest, AJoiningPlayerIsListedBelowTheLeaderOfEqualTrophies) {
    Clan("eagles", "Eagles", false, {{kPlayer, api::GroupState::kSuperadmin}});
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send") && Roles().size() == 1; }));

    clans->FileRequest("eagles", "sara");
    ASSERT_TRUE(Settled([&] { return Roles().size() == 2; }));
    EXPECT_EQ(Roles(), (std::vector<std::string>{"leader", "joinRequest"}));
    clans->clans["eagles"].members["sara"] = api::GroupState::kMember;
    clans->TellChange("eagles", clan::ClanMessageType::AddedToGroup, "sara");
    ASSERT_TRUE(Settled([&] { return std::ranges::count(Roles(), "member") == 1; }));
    EXPECT_EQ(Roles(), (std::vector<std::string>{"leader", "member"}));
}

TEST_F(ClanPageFlowTest, InPersianTheLeaderAcceptsARequestChatsAndEachRankAndARemovalShow) {
    Clan("eagles", "Eagles", false, {{kPlayer, api::GroupState::kSuperadmin}});
    player.Launch();
    InPersian();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));
    EXPECT_TRUE(Property("Clan.count", "text").contains(u"بسته"_qs));

    // The request shows in the chat at once.
    clans->FileRequest("eagles", "sara");
    ASSERT_TRUE(Settled([&] {
        const int row = JoinRequestRow();
        return row >= 0 && player.Shows(QString("Clan.message%1.accept").arg(row));
    }));
    EXPECT_TRUE(Notice(10).endsWith(u"درخواست عضویت داد"_qs));
    player.Tap(QString("Clan.message%1.accept").arg(JoinRequestRow()));
    ASSERT_TRUE(Settled([&] { return OtherMemberRole() == "member"; }));
    EXPECT_EQ(clans->clans["eagles"].members["sara"], api::GroupState::kMember);

    // After a restart of the game the member is still listed.
    player.Relaunch();
    InPersian();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(
        Settled([&] { return player.Shows("Clan.send") && OtherMemberRole() == "member"; }));

    // Words both ways.
    Say(u"درود بر تو"_qs);
    clans->Tell("eagles",
                {.content = nlohmann::json{{"message", "سلام"}}.dump(), .senderId = "sara"});
    ASSERT_TRUE(Settled(
        [&] { return player.ShowsText(u"سلام"_qs) && player.ShowsText(u"درود بر تو"_qs); }));

    // Each rank's step by the tooltip shows as its notice.
    for (auto [step, kind, role] :
         {std::tuple{"promote", 7, "admin"}, std::tuple{"demote", 9, "member"}}) {
        ASSERT_TRUE(Settled([&] { return OtherMemberRow() >= 0; }));
        player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
        ASSERT_TRUE(player.Shows(QString("Clan.memberTip.") + step)) << step;
        player.Tap(QString("Clan.memberTip.") + step);
        ASSERT_TRUE(Settled([&] { return OtherMemberRole() == role && !Notice(kind).isEmpty(); }))
            << step;
    }

    // Removed: the notice shows, and the list holds the leader alone.
    player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
    player.Tap("Clan.memberTip.remove");
    ASSERT_TRUE(Settled([&] { return !Notice(6).isEmpty() && Rows("Clan.members").size() == 1; }));
}

TEST_F(ClanPageFlowTest, InPersianARequestedPlayerIsLetInSeesEachRankAndIsRemoved) {
    Clan("eagles", "Eagles", false, {{"tiger", api::GroupState::kSuperadmin}});
    player.Launch();
    InPersian();

    // The player asks from the clan's info panel.
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.clan0"); }));
    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanInfo.join"); }));
    player.Tap("ClanInfo.join");
    ASSERT_TRUE(Settled([&] { return Property("ClanInfo.join", "text") == u"درخواست شد"_qs; }));
    EXPECT_EQ(clans->clans["eagles"].members[kPlayer], api::GroupState::kJoinRequest);

    // Accepted by the leader: the clan is the player's on the next visit.
    clans->clans["eagles"].members[kPlayer] = api::GroupState::kMember;
    ASSERT_TRUE(RevisitedAsMember("Eagles"));

    // The one whose rank changed sees it on their own list, and its notice.
    for (auto [change, state, kind, role] :
         {std::tuple{clan::ClanMessageType::PromotedInGroup, api::GroupState::kAdmin, 7, "admin"},
          std::tuple{clan::ClanMessageType::DemotedInGroup, api::GroupState::kMember, 9,
                     "member"}}) {
        clans->clans["eagles"].members[kPlayer] = state;
        clans->TellChange("eagles", change, kPlayer);
        ASSERT_TRUE(Settled([&] { return OwnMemberRole() == role && !Notice(kind).isEmpty(); }))
            << role;
    }

    // Removed: the page offers the clans again.
    clans->clans["eagles"].members.erase(kPlayer);
    core().Create<BackendNotificationReceived>(api::Notification{
        .code = api::kKickedNotification, .content = api::Encode(api::Kicked{"eagles"})});
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.create"); }));
}

TEST_F(ClanPageFlowTest, AClosedClanIsFoundedByItsFormAndATakenNameCostsNothing) {
    Clan("lions", "Lions", true, {{"lion", api::GroupState::kSuperadmin}});
    player.Launch();
    const std::int64_t price = ClanPrice(player);
    {
        const Engine::Scope scope(player.engine());
        EconomyServices::CurrencyService().SetCurrencyBalance("coin", price);
    }
    const auto coins = [&] { return Balance(player); };

    // The form filled by taps; a taken name costs nothing in the end and the buy button is
    // pressable again.
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.create"); }));
    player.Tap("Clan.create");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanCreate.buy"); }));
    const QVariant gilt = player.Item("ClanCreate.title").property("fill");
    player.Tap("ClanCreate.name");
    player.Type("shit");
    player.Tap("ClanCreate.buy");
    EXPECT_TRUE(player.ShowsText("Invalid Name")) << "the filter's word, before any purchase";
    EXPECT_EQ(coins(), price);
    player.Retype("ClanCreate.name", "Lions");
    player.Tap("ClanCreate.description");
    player.Type("We fly at night and we play trump until the morning comes round");
    EXPECT_EQ(Property("ClanCreate.description", "text"),
              "We fly at night and we play trump until the\nmorning comes round")
        << "wrapped at 50 as typed, the caret kept at the end";
    player.Tap("ClanCreate.type.next");
    EXPECT_EQ(Property("ClanCreate.type.chosen", "text"), "Closed");
    player.Tap("ClanCreate.badge5");
    player.Tap("ClanCreate.province");
    player.Tap("ClanCreate.province_23");
    player.Tap("ClanCreate.buy");
    ASSERT_TRUE(Settled([&] {
        return !core().Has<ClanCreationUnderWay>() &&
               player.Item("ClanCreate.buy").property("available").toBool();
    })) << "pressable again after the failed creation";
    EXPECT_EQ(coins(), price);
    EXPECT_FALSE(core().Has<MyClan>());
    EXPECT_EQ(player.Item("ClanCreate.title").property("fill"), gilt);

    // The form's title greys while a creation is under way, however soon the server answers.
    core().Raise<ClanCreationUnderWay>();
    simulation.Step(2);
    EXPECT_NE(player.Item("ClanCreate.title").property("fill"), gilt);
    core().Clear<ClanCreationUnderWay>();
    simulation.Step(2);
    EXPECT_EQ(player.Item("ClanCreate.title").property("fill"), gilt);

    // Pressed twice with no frame between: the second press comes while the first is under way.
    player.Retype("ClanCreate.name", "Eagles");
    const QPointF buy = player.CentreOf(player.Item("ClanCreate.buy"));
    player.TapAt(buy);
    player.TapAt(buy);
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); })) << "the new clan's page";
    EXPECT_EQ(coins(), 0) << "paid once";
    ASSERT_TRUE(Settled([&] { return player.ShowsText("Eagles"); }));
    EXPECT_EQ(Property("Clan.badge", "key"), "clans/badge_5");
    EXPECT_THAT(Property("Clan.count", "text").toStdString(),
                testing::AllOf(testing::HasSubstr("Closed"), testing::HasSubstr("Tehran")));
}

// The form is let go once left a while; the next one made takes up what was typed and chosen.
TEST_F(ClanPageFlowTest, TheFormLeftAWhileComesBackAsItWasLeft) {
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.create"); }));
    player.Tap("Clan.create");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanCreate.buy"); }));
    player.Tap("ClanCreate.name");
    player.Type("Lions");
    player.Tap("ClanCreate.type.next");
    player.Tap("ClanCreate.level.next");
    player.Tap("ClanCreate.badge5");
    player.Tap("ClanCreate.province");
    player.Tap("ClanCreate.province_23");
    const auto shown = [&] {
        return std::vector<QVariant>{
            Property("ClanCreate.name", "text"), Property("ClanCreate.type.chosen", "text"),
            Property("ClanCreate.level.chosen", "text"),
            player.Item("ClanCreate.badge5").property("picked"), player.ShowsText("Tehran")};
    };
    const auto left = shown();
    ASSERT_EQ(left[0], "Lions");

    player.PressBack();
    simulation.Wait(ViewHost::kLinger + 1s);
    ASSERT_EQ(Stage::instance().canvas().findChild<QObject*>("ClanCreate.buy"), nullptr);
    player.Tap("Clan.create");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanCreate.buy"); }));
    EXPECT_EQ(shown(), left);
}

TEST_F(ClanPageFlowTest, APlayerLeavesAnOpenClanAsksToJoinAClosedOneAndFindsItOnceLetIn) {
    Clan("lions", "Lions", true, {{"lion", api::GroupState::kSuperadmin}});
    Clan("eagles", "Eagles", false, {{"eagle", api::GroupState::kSuperadmin}});
    player.Launch();

    // The player belongs to an open clan first, and leaves it by its button.
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.clan1"); }));
    player.Tap("Clan.search");
    player.Type("Lio");
    player.Tap("Clan.find");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("Lions") && !player.Shows("Clan.clan1"); }));
    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.leave"); }));
    ASSERT_TRUE(Settled([&] { return Property("Clan.count", "text").contains("Open"); }));
    player.Tap("Clan.leave");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.create"); }));

    // A closed clan's row opens its info, whose members show; only the panel asks to join.
    player.Retype("Clan.search", "Eag");
    player.Tap("Clan.find");
    ASSERT_TRUE(Settled([&] { return player.ShowsText("Eagles") && !player.Shows("Clan.clan1"); }));
    EXPECT_THAT(Property("Clan.clan0.about", "text").toStdString(), testing::HasSubstr("Private"));
    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanInfo.member0"); }));
    EXPECT_FALSE(player.Shows("ClanInfo.member1"));
    // Another clan's members are offered to report or look at, nothing more.
    player.Tap("ClanInfo.member0");
    ASSERT_TRUE(player.Shows("ClanInfo.memberTip.report"));
    EXPECT_TRUE(player.Shows("ClanInfo.memberTip.profile"));
    EXPECT_FALSE(player.Shows("ClanInfo.memberTip.promote"));
    EXPECT_FALSE(player.Shows("ClanInfo.memberTip.remove"));
    EXPECT_EQ(Property("ClanInfo.name", "text"), "Eagles");
    player.Tap("ClanInfo.join");
    ASSERT_TRUE(Settled([&] { return Property("ClanInfo.join", "text") == "Asked"; }));
    EXPECT_EQ(clans->clans["eagles"].members[kPlayer], api::GroupState::kJoinRequest);

    // Let in, the player's clan shows on the next visit of the tab, closed, as it is.
    clans->clans["eagles"].members[kPlayer] = api::GroupState::kMember;
    ASSERT_TRUE(RevisitedAsMember("Eagles"));
    EXPECT_THAT(
        Property("Clan.count", "text").toStdString(),
        testing::AllOf(testing::HasSubstr("Closed"), testing::Not(testing::HasSubstr("Open"))));

    // And after a restart of the game.
    player.Relaunch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.leave") && player.ShowsText("Eagles"); }));
    EXPECT_EQ(Property("Clan.badge", "key"), "clans/badge_5");
}

TEST_F(ClanPageFlowTest, TheLeaderAnswersRequestsInTheChatAndTheAnswersButtonsAreSpentAtOnce) {
    Clan("eagles", "Eagles", false, {{kPlayer, api::GroupState::kSuperadmin}});
    player.Launch();
    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));
    clans->FileRequest("eagles", "sara");
    ASSERT_TRUE(Settled([&] {
        const int row = JoinRequestRow();
        return row >= 0 && player.Shows(QString("Clan.message%1.accept").arg(row));
    }));
    const QString accept = QString("Clan.message%1.accept").arg(JoinRequestRow());
    player.Tap(accept);
    simulation.Step(2);
    EXPECT_FALSE(player.Item(accept).property("available").toBool());
    ASSERT_TRUE(Settled([&] { return OtherMemberRole() == "member"; }));
    // A member's tooltip reports them; nothing is sent, and the popup closes by itself.
    player.Tap(QString("Clan.member%1").arg(OtherMemberRow()));
    player.Tap("Clan.memberTip.report");
    ASSERT_TRUE(Settled([&] { return player.Shows("ClanReport.send"); }));
    EXPECT_FALSE(player.Item("ClanReport.send").property("available").toBool()) << "no reason yet";
    player.Tap("ClanReport.reason1");
    player.Tap("ClanReport.send");
    simulation.Wait(5s);
    EXPECT_FALSE(player.Shows("ClanReport.send"));

    // The answered notice may then go from the chat.
    player.Tap(QString(accept).replace(".accept", ".remove"));
    ASSERT_TRUE(Settled([&] { return JoinRequestRow() < 0; }));

    // Another asks, and is denied: the request's row goes from the members, its buttons spent.
    clans->FileRequest("eagles", "wolf");
    ASSERT_TRUE(Settled([&] {
        const int row = JoinRequestRow();
        return row >= 0 &&
               player.Item(QString("Clan.message%1.deny").arg(row)).property("available").toBool();
    }));
    const QString deny = QString("Clan.message%1.deny").arg(JoinRequestRow());
    player.Tap(deny);
    simulation.Step(2);
    EXPECT_FALSE(player.Item(deny).property("available").toBool());
    ASSERT_TRUE(Settled([&] { return Rows("Clan.members").size() == 2; }));
    EXPECT_FALSE(clans->clans["eagles"].members.contains("wolf"));
}

// Names chosen before the clan existed are the ones that its chat shows, on words and on notices.
TEST_F(ClanPageFlowTest, TheChatShowsEachWritersCurrentName) {
    accounts->profiles["sara"] = ZiduProfileData("Bahram", std::nullopt).ToString();
    Clan("tigers", "Tigers", true, {{"sara", api::GroupState::kSuperadmin}});
    player.Launch();
    // Chosen on the profile page.
    player.Tap("TopBar.profile");
    player.Item("UserDetails.nickname").setProperty("text", "Shirin");
    player.Tap("UserDetails.save");
    ASSERT_TRUE(Settled([&] {
        const Engine::Scope scope(player.engine());
        return clan_rows::ProfileName(accounts->profiles[kPlayer]) == "Shirin";
    }));
    player.PressBack();

    player.Tap("TabBar.clan");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.clan0"); }));
    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(Settled([&] { return player.Shows("Clan.send"); }));
    Say("salam");
    clans->Tell("tigers", {.content = R"({"message":"dorood"})", .senderId = "sara"});
    const auto senders = [&](int kind) {
        QStringList shown;
        for (const QVariant& row : Rows("Clan.messages")) {
            if (row.toMap()["kind"] == kind) {
                shown << row.toMap()["sender"].toString();
            }
        }
        shown.sort();
        return shown;
    };
    ASSERT_TRUE(Settled([&] {
        return senders(0) == QStringList{"Bahram", "Shirin"};
    })) << senders(0).join(", ").toStdString();
    EXPECT_EQ(senders(3), QStringList{"Shirin"});
}

}  // namespace
}  // namespace zidu
