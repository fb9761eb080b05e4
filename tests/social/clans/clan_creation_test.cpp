#include "social/clans/clan_creation.h"

#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "platform/engine/object_list.h"
#include "platform/ui/localization.h"
#include "protocol/backend/api.h"
#include "shell/components/clans.h"
#include "shell/services/economy_services.h"
#include "social/clans/bad_words.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using namespace clan;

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
    localization.Select("fa");
    EXPECT_EQ(CheckClanForm({.name = "Ab", .description = "Ours"}, filter),
              u"لطفاً نامی بین 3 تا 20 حرف بنویسید."_qs);
    EXPECT_EQ(CheckClanForm({.name = "Lions", .description = ""}, filter),
              u"لطفاً توضیحی تا 250 حرف بنویسید."_qs);
    EXPECT_EQ(CheckClanForm({.name = "shit", .description = "Ours"}, filter),
              u"این نام پذیرفته نیست"_qs);
}

class ClanCreationTest : public OnlineClansTest {
protected:
    void GiveCoins(Client& client, std::int64_t coins) {
        const Engine::Scope scope(client.engine());
        EconomyServices::CurrencyService().IncreaseCurrencyBalance("coin", coins);
    }
    void Press(Client& client, CreateClanTransactionScript& form, const QString& name,
               const QString& requiredLevel = "10") {
        const Engine::Scope scope(client.engine());
        form.CheckForBadWordsThenCreateClan({.name = name,
                                             .description = "Ours",
                                             .open = false,
                                             .requiredLevel = requiredLevel,
                                             .badge = 3,
                                             .province = "07"});
    }
    CoreContext& Core(Client& client) { return client.contexts().core; }

    Client& other = simulation.AddClient();
};

TEST_F(ClanCreationTest, ABuyPaysOnceMakesOneClanAndAFailedCreationGivesThePriceBack) {
    SignIn(player);
    SignIn(other);
    const std::int64_t price = Price(player);
    ASSERT_GT(price, 0);
    GiveCoins(player, price * 3);
    GiveCoins(other, price);
    const std::int64_t coins = Coins(player);

    std::optional<CreateClanTransactionScript> form;
    {
        const Engine::Scope scope(player.engine());
        form.emplace();
    }
    // Pressed again while the first is under way: nothing more is paid or made.
    Press(player, *form, "Lions");
    Press(player, *form, "Lions");
    ASSERT_TRUE(RunOnline([&] { return Core(player).Has<MyClan>(); }));
    EXPECT_FALSE(Core(player).Has<ClanCreationUnderWay>());
    EXPECT_EQ(Coins(player), coins - price);
    const CoreEntity mine = Core(player).Holder<MyClan>();
    EXPECT_EQ(mine.Get<ClanName>().value, "Lions");
    EXPECT_FALSE(mine.Has<OpenClan>());
    EXPECT_EQ(mine.Get<ClanBadge>().value, "3");
    EXPECT_EQ(mine.Get<Province>().value, "07");
    EXPECT_EQ(mine.Get<ClanMetaData>().value, R"({"requiredLevel":"10"})");
    EXPECT_EQ(mine.Get<ClanCapacity>().value, 50);

    // A taken name: the server makes nothing, so the price comes back.
    std::optional<CreateClanTransactionScript> otherForm;
    {
        const Engine::Scope scope(other.engine());
        otherForm.emplace();
    }
    const std::int64_t before = Coins(other);
    Press(other, *otherForm, "Lions");
    EXPECT_EQ(Coins(other), before - price);
    ASSERT_TRUE(RunOnline([&] { return !Core(other).Has<ClanCreationUnderWay>(); }));
    simulation.Step();
    EXPECT_EQ(Coins(other), before);
    EXPECT_FALSE(Core(other).Has<MyClan>());

    // Without the coin, no purchase: the form is free again at once.
    Press(other, *otherForm, "Tigers");
    Press(other, *otherForm, "Tigers");
    EXPECT_EQ(Coins(other), before - price);
    ASSERT_TRUE(RunOnline([&] { return Core(other).Has<MyClan>(); }));
    Press(other, *otherForm, "Leopards");
    EXPECT_EQ(Coins(other), before - price) << "too poor for a second";
    EXPECT_FALSE(Core(other).Has<ClanCreationUnderWay>());
}

TEST_F(ClanCreationTest, AClanMadeWhoseDetailsWereRefusedKeepsThePriceAndBecomesThePlayers) {
    SignIn(player);
    const std::int64_t price = Price(player);
    GiveCoins(player, price);
    const std::int64_t coins = Coins(player);
    std::optional<CreateClanTransactionScript> form;
    {
        const Engine::Scope scope(player.engine());
        form.emplace();
    }
    // The group is made, then its details are too long for the server to keep.
    Press(player, *form, "Lions", QString(api::kMaxPayloadBytes, u'9'));
    ASSERT_TRUE(RunOnline([&] { return !Core(player).Has<ClanCreationUnderWay>(); }));
    ASSERT_TRUE(RunOnline([&] { return Core(player).Has<MyClan>(); }));
    EXPECT_EQ(Core(player).Holder<MyClan>().Get<ClanName>().value, "Lions");
    EXPECT_EQ(Core(player).Holder<MyClan>().Get<ClanMetaData>().value, "{}");
    EXPECT_EQ(Coins(player), coins - price);
}

}  // namespace
}  // namespace zidu
