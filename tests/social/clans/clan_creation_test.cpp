/*
 * Covers founding a clan in two stages: the check of the form's texts, and the purchase that
 * follows it. The form tests call the check directly and compare the refusal shown to the player.
 * The creation tests press the form's button on a launched player, then step the simulation so
 * that the clans in memory can answer, and compare coins, the marker of a creation under way and
 * the resulting clan. The price is taken at the press, so a later failure has to be settled by a
 * refund.
 */
#include "social/clans/clan_creation.h"

#include <gmock/gmock.h>

#include "platform/engine/object_list.h"
#include "platform/ui/localization.h"
#include "protocol/backend/api.h"
#include "shell/components/clans.h"
#include "shell/services/economy_services.h"
#include "social/clans/bad_words.h"
#include "support/clan_price.h"
#include "support/engine_test.h"
#include "support/offline_clans.h"

namespace zidu {
namespace {

using namespace clan;

// Gives the check what it needs without launching a player. The members are built in the order
// written: localization is created through singletons, so it has to stay below it.
class ClanFormTest : public EngineTest {
protected:
    ServiceRegistry registry;
    ObjectList singletons;
    Localization& localization = singletons.Create<Localization>();
    ZiduBadWordManager filter;
};

TEST_F(ClanFormTest, TheChecksComeInOrderAndCountUtf16Units) {
    const QString nameLength = "Please enter a name between 3 and 20 characters.";
    const QString descriptionLength = "Please enter a description of up to 250 characters.";
    struct Case {
        QString name;
        QString description;
        std::optional<QString> refused;
    };
    // Both limits are inclusive: 20 and 250 units pass, 21 and 251 do not. The emoji takes two
    // UTF-16 units, so 9 + 2 + 10 makes 21 and is refused although it reads as 20 characters. A
    // refused word in the name is reported before an empty description, and a description of
    // blanks alone counts as empty.
    const Case cases[] = {
        {"Abc", "Ours", std::nullopt},
        {QString(20, u'a'), QString(250, u'd'), std::nullopt},
        {"Ab", "Ours", nameLength},
        {QString(21, u'a'), "Ours", nameLength},
        {QString(9, u'a') + u"😀"_qs + QString(10, u'a'), "Ours", nameLength},
        {"shit", "Ours", "Invalid Name"},
        {"sh", "Ours", nameLength},
        {"fuck", "", "Invalid Name"},
        {"Lions", "", descriptionLength},
        {"Lions", "   ", descriptionLength},
        {"Lions", QString(251, u'd'), descriptionLength},
        {"Lions", u"ای احمق"_qs, "Invalid Descriptions"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckClanForm({.name = c.name, .description = c.description}, filter), c.refused)
            << c.name.toStdString() << " / " << c.description.toStdString();
    }
}

TEST_F(ClanFormTest, TheRefusalsSpeakThePlayersLanguage) {
    // GoogleTest builds a new fixture for each test, so the language is chosen on this test's own
    // Localization.
    localization.Select("fa");
    EXPECT_EQ(CheckClanForm({.name = "Ab", .description = "Ours"}, filter),
              u"لطفاً نامی بین 3 تا 20 حرف بنویسید."_qs);
    EXPECT_EQ(CheckClanForm({.name = "Lions", .description = ""}, filter),
              u"لطفاً توضیحی تا 250 حرف بنویسید."_qs);
    EXPECT_EQ(CheckClanForm({.name = "shit", .description = "Ours"}, filter),
              u"این نام پذیرفته نیست"_qs);
}

// One device whose clans are kept in memory, with coins set for each case.
class ClanCreationTest : public OfflineClansTest {
protected:
    // The launch has to come first, since the price is read from the running player and the form
    // is built within its engine's scope. That is why the form is an optional, filled here and not
    // in the member list.
    ClanCreationTest() {
        player.Launch();
        price = ClanPrice(player);
        const Engine::Scope scope(player.engine());
        form.emplace();
    }
    std::int64_t Coins() {
        const Engine::Scope scope(player.engine());
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }
    void SetCoins(std::int64_t coins) {
        const Engine::Scope scope(player.engine());
        EconomyServices::CurrencyService().SetCurrencyBalance("coin", coins);
    }
    // Returns while the creation may still be under way, so a caller has to step the simulation
    // before looking for the clan. The fixed values here are the ones that the first test later
    // reads back from the clan's components.
    void Press(const QString& name, const QString& requiredLevel = "10") {
        const Engine::Scope scope(player.engine());
        form->CheckForBadWordsThenCreateClan({.name = name,
                                              .description = "Ours",
                                              .open = false,
                                              .requiredLevel = requiredLevel,
                                              .badge = 3,
                                              .province = "07"});
    }

    std::int64_t price = 0;
    std::optional<CreateClanTransactionScript> form;
};

TEST_F(ClanCreationTest, ABuyPaysOnceMakesOneClanAndAFailedCreationGivesThePriceBack) {
    // With a price of 0, paying, refunding and not paying would all leave the same balance, and
    // the checks below would prove nothing.
    ASSERT_GT(price, 0);
    clans->clans["theirs"] = {.group = {.id = "theirs", .name = "Lions", .maxCount = 50},
                              .members = {{"ali", api::GroupState::kSuperadmin}}};
    SetCoins(price);

    // A taken name: the server makes nothing, so the price comes back.
    Press("Lions");
    // No step has run yet, so this sees the payment itself, before the server's refusal brings the
    // price back.
    EXPECT_EQ(Coins(), 0);
    simulation.Step(3);
    EXPECT_FALSE(core().Has<ClanCreationUnderWay>());
    EXPECT_EQ(Coins(), price);
    EXPECT_FALSE(core().Has<MyClan>());

    // Pressed again while the first is under way: nothing more is paid or made.
    SetCoins(price * 2);
    // The coins would cover two purchases, so a second payment is held back by the creation under
    // way and not by a lack of money. One price is left over, and the clans kept are "theirs" and
    // the new one.
    Press("Tigers");
    Press("Tigers");
    simulation.Step(4);
    ASSERT_TRUE(core().Has<MyClan>());
    EXPECT_FALSE(core().Has<ClanCreationUnderWay>());
    EXPECT_EQ(Coins(), price);
    EXPECT_EQ(clans->clans.size(), 2);
    const CoreEntity mine = core().Holder<MyClan>();
    EXPECT_EQ(mine.Get<ClanName>().value, "Tigers");
    EXPECT_FALSE(mine.Has<OpenClan>());
    EXPECT_EQ(mine.Get<ClanBadge>().value, "3");
    EXPECT_EQ(mine.Get<Province>().value, "07");
    EXPECT_EQ(mine.Get<ClanMetaData>().value, R"({"requiredLevel":"10"})");
    EXPECT_EQ(mine.Get<ClanCapacity>().value, 50);

    // Without the coin, no purchase: the form is free again at once.
    SetCoins(price - 1);
    Press("Leopards");
    EXPECT_EQ(Coins(), price - 1) << "too poor for a second";
    EXPECT_FALSE(core().Has<ClanCreationUnderWay>());
}

TEST_F(ClanCreationTest, AClanMadeWhoseDetailsWereRefusedKeepsThePriceAndBecomesThePlayers) {
    SetCoins(price);
    // The group is made, then its details are too long for the server to keep.
    Press("Lions", QString(api::kMaxPayloadBytes, u'9'));
    simulation.Step(4);
    EXPECT_FALSE(core().Has<ClanCreationUnderWay>());
    ASSERT_TRUE(core().Has<MyClan>());
    EXPECT_EQ(core().Holder<MyClan>().Get<ClanName>().value, "Lions");
    // The refused details leave the metadata as an empty object, yet the clan exists, so there is
    // no refund and the balance stays at 0.
    EXPECT_EQ(core().Holder<MyClan>().Get<ClanMetaData>().value, "{}");
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace zidu
