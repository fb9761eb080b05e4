#include "platform/ui/stage.h"
#include "platform/ui/view_host.h"
#include "progression/tile_pass/tile_pass_calendar.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "progression/tile_pass/tile_pass_tile_views.h"
#include "shell/components/levels.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"
#include "shell/services/transaction_service.h"
#include "shell/ui_signals.h"
#include "support/game_test.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

using namespace std::chrono;

int CountNamed(const QQuickItem& item, const QString& name) {
    int count = item.objectName() == name ? 1 : 0;
    for (const QQuickItem* child : item.childItems()) {
        count += CountNamed(*child, name);
    }
    return count;
}

LocalTime At(year_month_day date, hours hour, minutes minute = 0min) {
    return LocalTime(local_days(date).time_since_epoch() + hour + minute);
}

struct CalendarCase {
    const char* when;
    LocalTime now;
    int day, cycle, dayInPeriod;
};

TEST(TilePassCalendarTest, TheDayOfThePassBeginsAtTheHourAndTheCyclesAtNewYear) {
    const TilePassCalendar calendar;
    const CalendarCase cases[] = {
        {"before the hour on 1 January", At(2026y / 1 / 1, 14h, 59min), 0, 0, 0},
        {"at the hour on 1 January", At(2026y / 1 / 1, 15h), 1, 0, 1},
        {"the last day a season may start", At(2026y / 1 / 30, 14h), 29, 0, 29},
        {"the first day of the pause", At(2026y / 1 / 30, 15h), 30, 0, 30},
        {"the second season begins", At(2026y / 2 / 19, 15h), 50, 1, 0},
        {"the short eighth period", At(2026y / 12 / 31, 23h, 59min), 365, 7, 15},
        {"a leap year's last day", At(2024y / 12 / 31, 23h), 366, 7, 16},
    };
    for (const CalendarCase& c : cases) {
        const TilePassDay day = TilePassDayAt(calendar, c.now);
        EXPECT_EQ(day.day, c.day) << c.when;
        EXPECT_EQ(day.cycle, c.cycle) << c.when;
        EXPECT_EQ(day.dayInPeriod, c.dayInPeriod) << c.when;
    }
}

TEST(TilePassCalendarTest, EveryCountdownOfASeasonEndsAtTheHourOfItsLastDay) {
    const TilePassCalendar calendar;
    EXPECT_EQ(TilePassSeasonEnd(calendar, At(2026y / 1 / 1, 10h)), At(2026y / 1 / 30, 15h));
    // Made at 15:00 and at 22:00 of one day of the pass, or the next morning: one end.
    for (const LocalTime made :
         {At(2026y / 3 / 1, 15h), At(2026y / 3 / 1, 22h), At(2026y / 3 / 2, 9h)}) {
        EXPECT_EQ(TilePassSeasonEnd(calendar, made), At(2026y / 3 / 21, 15h));
    }
    // The eighth season of the year ends in the next one.
    EXPECT_EQ(TilePassSeasonEnd(calendar, At(2026y / 12 / 20, 12h)), At(2027y / 1 / 15, 15h));
}

class TilePassTest : public GameTest {
protected:
    void SetUp() override {
        SetClock(At(2026y / 3 / 1, 16h));
        Launch();
    }

    void SetClock(LocalTime local) {
        simulation.wallClock->now = UtcTime(local.time_since_epoch());
    }
    void Launch() {
        player.Launch();
        simulation.Wait(0.3s);
    }
    void Restart() {
        player.Quit();
        Launch();
    }

    static ISaveService& Prefs() { return EconomyServices::Saves(); }
    static int Stored(std::string_view key, int absent = -99) {
        return Prefs().GetInt(SaveKey(key), absent);
    }
    // Absent keys read as -99.
    static void ExpectStored(std::initializer_list<std::pair<const char*, int>> keys) {
        for (const auto& [key, value] : keys) {
            EXPECT_EQ(Stored(key), value) << key;
        }
    }
    static std::int64_t Balance(std::string_view currency) {
        return EconomyServices::CurrencyService().GetCurrencyBalance(currency);
    }
    TilePassService& Pass() { return TilePassService::instance(player.engine()); }

    // A season that starts opens the pass's screen, with its on-boarding; this goes back to the
    // menu.
    void ReachStartLevel() {
        EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
        simulation.Wait(0.3s);
        if (player.Shows("TilePass")) {
            AwaitLandings();
            CloseToMenu();
        }
    }
    // A won match: its fuel, then the way back to the menu, whose entry counts the fuel onto the
    // badge once its effect has played.
    void Win(int fuel) {
        Pass().AddTilePass(fuel);
        Pass().TilePassWinGame();
        simulation.Wait(0.1s);
        Pass().CloseGame();
        simulation.Wait(1s);
    }
    // A season that starts on launch has opened it already.
    void OpenPass() {
        if (!player.Shows("TilePass")) {
            player.Tap("MainMenu.tilePass");
        }
        simulation.Wait(0.1s);
    }
    void CloseToMenu() {
        SendSignal(Signals::ShowMainMenu);
        simulation.Wait(0.3s);
    }
    // Until the plane has stopped.
    void AwaitLandings() {
        simulation.Wait(0.1s);
        ASSERT_TRUE(simulation.RunUntil([this] { return !core().Has<TilePassStepUnderWay>(); }));
        simulation.Wait(0.1s);
    }
    // The track follows the plane up and leaves the tiles that it passed below; a drag brings
    // its start back into view.
    void DragToTrackStart() {
        player.Drag("TilePass.track", {0, -1500});
        simulation.Wait(2s);
    }
    int Badge() { return core().Get<TilePassNotificationCount>().value; }
    int Next() { return core().Get<TilePassNextRewardIndex>().value; }
    CoreEntity Tile(int index, bool paid = false) {
        return paid ? core().EntityWith<&TilePassTransactionVIPIndex::value>(index)
                    : core().EntityWith<&TilePassTransactionFreeIndex::value>(index);
    }
    void Claim(int index, bool paid = false) {
        const CoreEntity request = core().Create<TilePassClickClaimIndex>(index);
        if (paid) {
            request.Raise<TilePassRewardVIP>();
        }
        simulation.Wait(0.1s);
    }
    // What the store reports once a pass is paid for.
    void StoreReports(std::string_view product) {
        Report(product);
        simulation.Wait(0.1s);
    }
    void Report(std::string_view product) {
        const auto* bought =
            EconomyServices::TransactionService().GetTransaction<economy::IAPTransaction>(product);
        ASSERT_NE(bought, nullptr);
        foundation()
            .Create<OnIAPTransactionPurchaseSuccess>(bought)
            .Replace<Payout>(bought->payout)
            .Replace<Tags>(bought->tags);
        for (const economy::Exchange& entry : bought->payout) {
            EconomyServices::CurrencyService().IncreaseCurrencyBalance(
                entry.tradableDefinition->key, entry.amount);
        }
    }
};

TEST_F(TilePassTest, ASeasonStartsAtTheStartLevelAndFuelFliesThePlaneTileByTile) {
    EXPECT_FALSE(core().Has<TilePassActive>());
    Win(4);
    EXPECT_EQ(Balance("fuel"), 4) << "fuel is bought before a season, too";
    EXPECT_EQ(Stored("TilePassCycle"), -99);

    ReachStartLevel();
    ASSERT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Stored("TilePassCycle"), 1);
    EXPECT_EQ(Stored("ShowTilePassStart"), 1);
    // The screen that the start opened has put the plane on tile 0.
    EXPECT_EQ(Stored("TilePassNextRewardIndex"), 1);
    EXPECT_EQ(core().Get<TilePassFuelCount>().value, 0) << "a start shows 0 whatever the balance";
    EXPECT_EQ(Badge(), 1) << "free tile 0 is given from the start";
    // 2026-03-01 16:00 is day 10 of the season, which ends on 21 March at 15:00.
    const auto left = core().Holder<TilePassTimer>().Get<TilePassReverseTimer>().value;
    EXPECT_EQ(round<minutes>(left), 20 * 24h - 1h);

    // Steps cost 2 fuel up to tile 10. The badge runs ahead of the plane.
    Win(5);
    EXPECT_EQ(core().Get<TilePassFuelCount>().value, 9);
    EXPECT_EQ(Badge(), 1 + 2);
    EXPECT_EQ(Stored("TilePassNotificationNextRewardIndex"), 3);
    EXPECT_EQ(Stored("TilePassNotificationFuelCount"), 1);

    OpenPass();
    EXPECT_TRUE(core().Has<TilePassOnBoardingMode>()) << "the first opening ever";
    Pass().TilePassClickOnboardingClaim();
    // Shown again while the plane flies, the screen buys no step of its own.
    simulation.Wait(1.5s);
    CloseToMenu();
    OpenPass();
    AwaitLandings();
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 4);
    EXPECT_EQ(Next(), 5);
    EXPECT_EQ(Stored("TilePassNextRewardIndex"), 5);
    EXPECT_EQ(Balance("fuel"), 1);
    EXPECT_FALSE(core().Has<TilePassRewardReady>());
    for (int tile = 0; tile <= 4; ++tile) {
        EXPECT_TRUE(Tile(tile).Has<TilePassGiveReward>()) << tile;
        EXPECT_FALSE(Tile(tile, true).Has<TilePassGiveReward>()) << tile;
    }
    EXPECT_FALSE(Tile(5).Has<TilePassGiveReward>());
    // The flights' own effects have moved the plane's mark and lit the tiles it passed.
    for (int tile = 0; tile <= 6; ++tile) {
        EXPECT_EQ(player.Shows(QString("TilePass.tile.%1.here").arg(tile)), tile == 4) << tile;
        EXPECT_EQ(player.Shows(QString("TilePass.tile.%1.ahead").arg(tile)), tile >= 5) << tile;
    }

    // Showing the screen again while nothing is ready buys nothing.
    CloseToMenu();
    OpenPass();
    simulation.Wait(1.5s);
    EXPECT_EQ(Next(), 5);
    EXPECT_EQ(Balance("fuel"), 1);
}

TEST_F(TilePassTest, EachRewardIsPaidOnceByItsTileOrByClaimAllAndAgainNeverAfterARestart) {
    ReachStartLevel();
    Win(4);
    OpenPass();
    AwaitLandings();
    ASSERT_EQ(Stored("TilePassLastGivenReward"), 2);
    const std::int64_t coins = Balance("coin");

    Claim(1);
    Claim(1);
    Claim(7);
    Claim(1, true);
    EXPECT_EQ(Balance("coin"), coins + 50) << "one reached reward, once";
    EXPECT_EQ(Stored("tr_TilePass_1"), 1);
    EXPECT_EQ(Badge(), 2);

    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150);
    EXPECT_EQ(Badge(), 0);
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150);

    // The save file follows the last write within 5 s.
    simulation.Wait(6s);
    player.Kill();
    Launch();
    ASSERT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Balance("coin"), coins + 150);
    for (int tile = 0; tile <= 2; ++tile) {
        EXPECT_TRUE(Tile(tile).Has<TilePassClaimed>()) << tile;
    }
    EXPECT_EQ(Badge(), 0);
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150);
}

TEST_F(TilePassTest, AFinishedTrackStaysForTheRunAndIsClosedAtTheNextStart) {
    ReachStartLevel();
    // Ten steps of 2, ten of 4 and ten of 6 fuel, and some to spare.
    Win(125);
    OpenPass();
    ASSERT_TRUE(simulation.RunUntil([this] { return core().Has<TilePassEndRewards>(); }, 60s));
    AwaitLandings();
    EXPECT_EQ(Stored("TilePassEndRewards"), 1);
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 30);
    EXPECT_EQ(Next(), 31);
    EXPECT_EQ(Balance("fuel"), 5);
    EXPECT_TRUE(core().Has<TilePassActive>());

    Restart();
    EXPECT_FALSE(core().Has<TilePassActive>());
    ReachStartLevel();
    EXPECT_FALSE(core().Has<TilePassActive>()) << "until the season's period is over";
}

TEST_F(TilePassTest, AStepPaidForAndNotLandedOnCountsAsLandedAfterAKill) {
    ReachStartLevel();
    Win(2);
    OpenPass();
    // The plane lands on tile 0, then flies to tile 1; the game dies in the flight.
    ASSERT_TRUE(simulation.RunUntil([this] { return Next() == 2; }));
    Prefs().PerformSave();
    player.Kill();
    Launch();
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 1);
    EXPECT_TRUE(Tile(1).Has<TilePassGiveReward>());
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Balance("fuel"), 0);
}

// The payout's experience is on disk as soon as the economy saves it, and a season started by its
// level must be too: a restart without the season zeroes the fuel won before it.
TEST_F(TilePassTest, ASeasonStartedByALevelUpIsOnDiskWithTheFuelWonBeforeIt) {
    Win(4);
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    ASSERT_TRUE(simulation.RunUntil([this] { return core().Has<TilePassActive>(); }));
    player.Kill();
    Launch();
    EXPECT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Balance("fuel"), 4);
}

TEST_F(TilePassTest, AKillBeforeThePlaneFirstLandsKeepsTheOnBoardingAndTileZerosOneReward) {
    const std::int64_t coins = Balance("coin");
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    ASSERT_TRUE(simulation.RunUntil(
        [this] { return core().Has<TilePassOnBoardingMode>() && Next() == 1; }));
    Prefs().PerformSave();
    player.Kill();
    Launch();
    OpenPass();
    EXPECT_TRUE(core().Has<TilePassOnBoardingMode>());
    AwaitLandings();
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 0);
    EXPECT_EQ(Badge(), 1);
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Badge(), 0);
    const std::int64_t paid = Balance("coin") - coins;
    EXPECT_GT(paid, 0);
    Restart();
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin") - coins, paid);
}

// Where the game dies unheard: a moment of one player's story, and the frames run since it began.
// The save file holds what the game had at that moment; the story then goes on after a start.
enum class Moment { LevelUp, FuelWon, Flight, StepPaid, NextStepPaid, Claim, PaidPass, SuperPass };
struct KillCase {
    Moment moment;
    int frames;
};
void PrintTo(const KillCase& c, std::ostream* out) {
    constexpr const char* kNames[] = {"level-up",       "fuel won", "flight",    "step paid",
                                      "next step paid", "claim",    "paid pass", "super pass"};
    *out << kNames[static_cast<int>(c.moment)] << " + " << c.frames << " frames";
}

class TilePassKillTest : public TilePassTest, public testing::WithParamInterface<KillCase> {
protected:
    // True when the game died here and was started again.
    bool DiesAt(
        Moment moment, const std::function<bool()>& from = [] { return true; }) {
        if (GetParam().moment != moment) {
            return false;
        }
        EXPECT_TRUE(simulation.RunUntil(from));
        simulation.Step(GetParam().frames);
        Prefs().PerformSave();
        player.Kill();
        Launch();
        return true;
    }
    void Settle() {
        simulation.Wait(0.3s);
        if (player.Shows("TilePass")) {
            AwaitLandings();
            CloseToMenu();
        }
    }
};

TEST_P(TilePassKillTest, NoRewardIsLostOrPaidTwice) {
    const std::int64_t coins = Balance("coin");
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    DiesAt(Moment::LevelUp);
    Settle();
    ASSERT_TRUE(core().Has<TilePassActive>());
    ASSERT_EQ(Stored("TilePassCycle"), 1);

    // Steps cost 2: the fuel of one win reaches tile 2, and the badge counts on it at once.
    Pass().AddTilePass(4);
    Pass().TilePassWinGame();
    if (!DiesAt(Moment::FuelWon)) {
        simulation.Wait(0.1s);
        Pass().CloseGame();
        simulation.Wait(1s);
    }
    EXPECT_EQ(Balance("fuel"), 4);
    EXPECT_EQ(Badge(), 3);

    // A step is paid for in one frame and taken in the next.
    player.TapAt(player.CentreOf(player.Item("MainMenu.tilePass")));
    const auto paidFor = [this](int next) {
        return [this, next] { return core().Has<TilePassStepUnderWay>() && Next() == next; };
    };
    if (DiesAt(Moment::StepPaid, paidFor(1)) || DiesAt(Moment::NextStepPaid, [&] {
            return Tile(1).Has<PlaneAnimationEnd>() && paidFor(2)();
        })) {
        OpenPass();
    } else {
        simulation.Wait(0.3s);
        if (DiesAt(Moment::Flight)) {
            OpenPass();
        }
    }
    AwaitLandings();
    EXPECT_EQ(Next(), 3);
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 2);
    EXPECT_EQ(Balance("fuel"), 0);
    EXPECT_EQ(Badge(), 3);
    ASSERT_FALSE(Tile(3).Has<TilePassGiveReward>());

    // A claim that the kill took away is made again.
    Pass().TilePassClickClaimAll();
    if (DiesAt(Moment::Claim)) {
        Pass().TilePassClickClaimAll();
    }
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150);
    EXPECT_EQ(Badge(), 0);

    Report("comdovrektilepass_vip");
    DiesAt(Moment::PaidPass);
    simulation.Wait(0.1s);
    ASSERT_TRUE(core().Has<TilePassVIPActive>());
    EXPECT_EQ(Badge(), 3) << "the paid rewards of the tiles passed";
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150 + 3 * 250);
    EXPECT_EQ(Badge(), 0);
    for (int tile = 0; tile <= 2; ++tile) {
        EXPECT_TRUE(Tile(tile).Has<TilePassClaimed>() && Tile(tile, true).Has<TilePassClaimed>())
            << tile;
    }

    // Bought away from the screen, the super pass's fuel is counted at once on both lanes.
    CloseToMenu();
    Report("comdovrektilepass_supervip");
    DiesAt(Moment::SuperPass);
    simulation.Wait(0.1s);
    ASSERT_TRUE(core().Has<TilePassSuperVIPActive>());
    EXPECT_EQ(Balance("fuel"), 20);
    // From tile 3 on, 20 fuel reaches tile 11.
    EXPECT_EQ(Badge(), 2 * 9);

    // And once more after a restart: nothing is paid again.
    Restart();
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Balance("coin"), coins + 150 + 3 * 250);
    EXPECT_EQ(Badge(), 2 * 9);
}

// The flights' frames are spread over the screen's showing, both flights and their landings.
INSTANTIATE_TEST_SUITE_P(
    EveryMoment, TilePassKillTest,
    testing::Values(
        KillCase{Moment::LevelUp, 1}, KillCase{Moment::LevelUp, 2}, KillCase{Moment::LevelUp, 5},
        KillCase{Moment::FuelWon, 1}, KillCase{Moment::FuelWon, 2}, KillCase{Moment::FuelWon, 60},
        KillCase{Moment::Flight, 1}, KillCase{Moment::Flight, 30}, KillCase{Moment::Flight, 70},
        KillCase{Moment::Flight, 85}, KillCase{Moment::Flight, 100}, KillCase{Moment::Flight, 130},
        KillCase{Moment::Flight, 145}, KillCase{Moment::Flight, 160}, KillCase{Moment::StepPaid, 0},
        KillCase{Moment::StepPaid, 1}, KillCase{Moment::NextStepPaid, 0},
        KillCase{Moment::NextStepPaid, 1}, KillCase{Moment::Claim, 0}, KillCase{Moment::Claim, 1},
        KillCase{Moment::Claim, 2}, KillCase{Moment::PaidPass, 1}, KillCase{Moment::PaidPass, 2},
        KillCase{Moment::SuperPass, 1}, KillCase{Moment::SuperPass, 2}));

// Matches played one after the other from their results: one effect on the menu counts them all.
TEST_F(TilePassTest, WinsInARowAreAllCountedOntoTheBadgeByTheNextEffect) {
    ReachStartLevel();
    for (int win = 0; win < 2; ++win) {
        Pass().AddTilePass(2);
        Pass().TilePassWinGame();
        simulation.Wait(0.1s);
    }
    EXPECT_EQ(Badge(), 1);
    Pass().CloseGame();
    simulation.Wait(1s);
    EXPECT_EQ(Badge(), 1 + 2);
    OpenPass();
    AwaitLandings();
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    EXPECT_EQ(Badge(), 0) << "one claim for each tile counted";
}

TEST_F(TilePassTest, APaidPassOpensThePaidLaneOfTheTilesReachedAndCountsThemOnce) {
    ReachStartLevel();
    Win(4);
    OpenPass();
    AwaitLandings();
    CloseToMenu();
    ASSERT_EQ(Next(), 3);
    ASSERT_EQ(Badge(), 3);

    StoreReports("comdovrektilepass_vip");
    EXPECT_TRUE(core().Has<TilePassVIPActive>());
    EXPECT_EQ(Stored("TilePassVIPActive"), 1);
    EXPECT_EQ(Badge(), 6);
    for (int tile = 0; tile <= 2; ++tile) {
        EXPECT_TRUE(Tile(tile, true).Has<TilePassGiveReward>()) << tile;
    }

    // The super pass's fuel is predicted on the badge, twice for the two lanes, but its tiles
    // already reached count no more.
    StoreReports("comdovrektilepass_supervip");
    EXPECT_TRUE(core().Has<TilePassSuperVIPActive>());
    EXPECT_EQ(Stored("TilePassSuperVIPActive"), 1);
    EXPECT_EQ(core().Get<TilePassFuelCount>().value, 20);
    // From tile 3 on, 20 fuel reaches tile 11.
    EXPECT_EQ(Badge(), 6 + 2 * 9);

    Restart();
    EXPECT_TRUE(core().Has<TilePassVIPActive>());
    EXPECT_TRUE(core().Has<TilePassSuperVIPActive>());
}

TEST_F(TilePassTest, TheLastChanceOfferShowsWhatItPaid) {
    StoreReports("comdovrektilepass_lastchance");
    simulation.Wait(0.5s);
    EXPECT_TRUE(player.Shows("RewardPanel"));
    EXPECT_TRUE(player.Shows("Reward.claim"));
}

TEST_F(TilePassTest, APassReportedWithNoSeasonIsKeptForItsSeason) {
    StoreReports("comdovrektilepass_vip");
    EXPECT_EQ(Stored("TilePassVIPActive"), 1);
    EXPECT_FALSE(core().Has<TilePassNotificationCount>());
}

TEST_F(TilePassTest, TheMenuShowsThePassWhileASeasonRunsWithItsBadgeFuelAndTimeLeft) {
    EXPECT_FALSE(player.Shows("MainMenu.tilePass"));
    ReachStartLevel();
    ASSERT_TRUE(player.Shows("MainMenu.tilePass"));
    // A moment short of 20 days, 1 hour less, shown rounded down.
    EXPECT_TRUE(player.ShowsText("19d 22h left"));
    EXPECT_EQ(player.Item("MainMenu.tilePassBadge").property("text"), "1");

    // The plane flies only when the pass opens; till then the entry counts the steps that the
    // fuel covers as flown, as the badge does, and shows what is left towards the next tile.
    Win(3);
    CloseToMenu();
    EXPECT_TRUE(player.Shows("MainMenu.tilePass"));
    EXPECT_TRUE(player.ShowsText("1 / 2"));
    EXPECT_EQ(player.Item("MainMenu.tilePassBadge").property("text"), "2");
    Screenshot("tilepass-1-menu");
    OpenPass();
    AwaitLandings();
    EXPECT_EQ(player.Item("TilePass.fuelCount").property("text"), "1 / 2") << "the screen's own";
    Pass().TilePassClickClaimAll();
    CloseToMenu();
    EXPECT_FALSE(player.Shows("MainMenu.tilePassBadge"));
    EXPECT_TRUE(player.ShowsText("1 / 2"));
    // Won fuel opens the closed badge again, once the entry's effect has played.
    Win(1);
    ASSERT_TRUE(player.Shows("MainMenu.tilePassBadge"));
    EXPECT_EQ(player.Item("MainMenu.tilePassBadge").property("text"), "1");
    EXPECT_TRUE(player.ShowsText("0 / 2"));
    // From tile 2, which the badge has counted, nine steps of 2 reach tile 10, and the step onto
    // tile 11 costs 4.
    Win(19);
    EXPECT_TRUE(player.ShowsText("3 / 4"));
    EXPECT_EQ(player.Item("MainMenu.tilePassBadge").property("text"), "9");
    EXPECT_EQ(Next(), 2) << "the plane is still where it was";

    player.Tap("TopBar.settings");
    player.Tap("Settings.persian");
    player.PressBack();
    simulation.Wait(0.5s);
    EXPECT_TRUE(player.ShowsText("پاس کاشی"));
    EXPECT_TRUE(player.ShowsText("۳ / ۴"));
    Screenshot("tilepass-2-menu-fa");
    // The steps of 4 and of 6 up to the last tile take 100 more.
    Win(103);
    EXPECT_TRUE(player.ShowsText("همه رسیدند!"));
}

// Walks one save through two seasons and the pause between, with restarts in both.
TEST_F(TilePassTest, TwoSeasonsFollowTheCalendarAndTheSecondStartsClean) {
    ReachStartLevel();
    Win(4);
    OpenPass();
    AwaitLandings();
    StoreReports("comdovrektilepass_vip");
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    ASSERT_EQ(Stored("tr_TilePass_32"), 1);
    Win(3);

    // The season ends at the hour of its last day, whether the game runs or starts after it.
    SetClock(At(2026y / 3 / 21, 14h, 59min));
    Restart();
    ASSERT_TRUE(core().Has<TilePassActive>());
    // The fuel of the last win is on the badge's side only: the plane flies when the pass opens.
    ExpectStored({
        {"TilePassCycle", 1},
        {"TilePassNextRewardIndex", 3},
        {"ShowTilePassFinish", 0},
        {"ShowTilePassStart", 1},
        {"TilePassEndRewards", -99},
        {"TilePassLastGivenReward", 2},
        {"TilePassVIPActive", 1},
        {"TilePassSuperVIPActive", -99},
        {"TilePassNotificationNextRewardIndex", 4},
        {"TilePassNotificationFuelCount", 1},
        {"tr_TilePass_2", 1},
        {"tr_TilePass_33", 1},
        {"tr_TilePass_3", -99},
    });
    simulation.Wait(61s);
    EXPECT_FALSE(core().Has<TilePassActive>());
    ASSERT_TRUE(player.Shows("TilePassLastChance.buy")) << "a second after the end";
    EXPECT_TRUE(player.ShowsText("Buy for 600,000 rials")) << "the store's price";
    Screenshot("tilepass-3-last-chance");
    player.PressBack();
    ExpectStored({
        {"TilePassCycle", -1},
        {"TilePassLastGivenReward", 0},
        {"TilePassNextRewardIndex", 0},
        {"TilePassVIPActive", 0},
        {"TilePassSuperVIPActive", 0},
        {"TilePassEndRewards", 0},
        {"ShowTilePassStart", 0},
        {"ShowTilePassFinish", 0},
        {"TilePassNotificationNextRewardIndex", 1},
        {"TilePassNotificationFuelCount", 0},
        {"tr_TilePass_0", 0},
        {"tr_TilePass_32", 0},
        {"tr_TilePass_33", 0},
        {"tr_TilePass_5", -99},
    });
    EXPECT_EQ(Balance("fuel"), 0);
    EXPECT_FALSE(core().Has<TilePassVIPActive>());

    // No season in the pause, also at the level hook.
    SetClock(At(2026y / 4 / 5, 12h));
    Restart();
    ReachStartLevel();
    EXPECT_FALSE(core().Has<TilePassActive>());
    EXPECT_EQ(Stored("ShowTilePassStart"), 0);

    // The next season, started in a run that saw the last one end, begins from nothing.
    SetClock(At(2026y / 4 / 10, 15h));
    simulation.Wait(1s);
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1);
    simulation.Wait(0.1s);
    ASSERT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Stored("TilePassCycle"), 2);
    EXPECT_FALSE(core().Has<TilePassVIPActive>());
    EXPECT_EQ(Badge(), 1);
    Win(2);
    OpenPass();
    AwaitLandings();
    EXPECT_EQ(Next(), 2);
    EXPECT_FALSE(Tile(0, true).Has<TilePassGiveReward>()) << "the pass was the last season's";
    EXPECT_FALSE(Tile(0).Has<TilePassClaimed>());
    ExpectStored({
        {"TilePassCycle", 2},
        {"TilePassNextRewardIndex", 2},
        {"ShowTilePassFinish", 0},
        {"ShowTilePassStart", 1},
        {"TilePassEndRewards", 0},
        {"TilePassLastGivenReward", 1},
        {"TilePassVIPActive", 0},
        {"TilePassSuperVIPActive", 0},
        {"TilePassNotificationNextRewardIndex", 2},
        {"TilePassNotificationFuelCount", 0},
        {"tr_TilePass_1", 0},
        {"tr_TilePass_32", 0},
    });

    // A season found stale at start-up is ended, and the level starts the one of the day.
    SetClock(At(2026y / 6 / 1, 12h));
    Restart();
    simulation.Wait(1s);
    EXPECT_TRUE(player.Shows("TilePassLastChance.buy"));
    ASSERT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Next(), 1) << "the screen that the start opened has put the plane on tile 0";
    ExpectStored({
        {"TilePassCycle", 3},
        {"TilePassNextRewardIndex", 1},
        {"ShowTilePassFinish", 0},
        {"ShowTilePassStart", 1},
        {"TilePassEndRewards", 0},
        {"TilePassLastGivenReward", 0},
        {"TilePassVIPActive", 0},
        {"TilePassSuperVIPActive", 0},
        {"TilePassNotificationNextRewardIndex", 1},
        {"TilePassNotificationFuelCount", 0},
        {"tr_TilePass_1", 0},
    });
    EXPECT_EQ(Balance("fuel"), 0);
}

}  // namespace
TEST_F(TilePassTest, ByTapsTheScreenPaysOneFreeRewardAndThenAllTheRest) {
    ReachStartLevel();
    Win(6);
    OpenPass();
    AwaitLandings();
    ASSERT_EQ(Stored("TilePassLastGivenReward"), 3);
    EXPECT_FALSE(player.Shows("TilePass.free.0.claim")) << "tile 0 is taken only with all";
    Screenshot("tilepass-2-track");
    DragToTrackStart();

    player.Tap("TilePass.free.1.claim");
    simulation.Wait(0.3s);
    EXPECT_TRUE(Tile(1).Has<TilePassClaimed>());
    // Every view of the pass hears the claim; only the track presents it.
    EXPECT_EQ(CountNamed(*player.Item("TilePass").parentItem(), "FloatingReward"), 1);
    EXPECT_FALSE(Tile(2).Has<TilePassClaimed>());
    EXPECT_FALSE(player.Shows("TilePass.free.1.claim"));

    player.Tap("TilePass.claimAll");
    simulation.Wait(0.3s);
    for (int tile = 0; tile <= 3; ++tile) {
        EXPECT_TRUE(Tile(tile).Has<TilePassClaimed>()) << tile;
    }
    EXPECT_FALSE(Tile(4).Has<TilePassClaimed>());
    EXPECT_FALSE(player.Shows("TilePass.claimAll"));
    EXPECT_TRUE(player.Shows("TilePass.play")) << "in its place, with nothing to claim";
    Restart();
    for (int tile = 0; tile <= 3; ++tile) {
        EXPECT_TRUE(Tile(tile).Has<TilePassClaimed>()) << "kept across a restart: " << tile;
    }
}

TEST_F(TilePassTest, ByTapsALockedPaidRewardOpensTheShopAndABoughtPassOpensThoseAlreadyPassed) {
    ReachStartLevel();
    Win(4);
    OpenPass();
    AwaitLandings();
    ASSERT_EQ(Stored("TilePassLastGivenReward"), 2);
    DragToTrackStart();
    player.Tap("TilePass.vip.1");
    EXPECT_TRUE(player.Shows("TilePassVIPShop.vip"));
    EXPECT_TRUE(player.ShowsText("1,500,000 rials")) << "each pass at the store's price";
    EXPECT_TRUE(player.ShowsText("3,000,000 rials"));
    EXPECT_EQ(player.Item("TilePassVIPShop.vip").property("icon"), "icons/crown");
    player.PressBack();

    StoreReports("comdovrektilepass_vip");
    simulation.Wait(0.3s);
    EXPECT_FALSE(player.Shows("TilePass.vipShop"));
    EXPECT_TRUE(player.Shows("TilePass.superVipShop")) << "the super pass is still for sale";
    for (int tile = 0; tile <= 2; ++tile) {
        EXPECT_TRUE(player.Shows(QString("TilePass.vip.%1.claim").arg(tile))) << tile;
    }
    EXPECT_FALSE(player.Shows("TilePass.vip.3.claim"));
    player.Tap("TilePass.vip.0.claim");
    simulation.Wait(0.3s);
    EXPECT_TRUE(Tile(0, true).Has<TilePassClaimed>());
    EXPECT_FALSE(Tile(0).Has<TilePassClaimed>());
}

// Each pop-up opens where its row has room, below it or above it, and any touch closes it.
TEST_F(TilePassTest, ARewardTappedSaysWhetherItWasClaimedAndAnyTouchClosesIt) {
    // Tile 0's reward is lifted over the on-boarding's dimmer, and put back after it.
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    ASSERT_TRUE(simulation.RunUntil([this] { return player.Shows("TilePassOnBoarding.claim"); }));
    simulation.Wait(0.5s);
    QQuickItem& firstReward = player.Item("TilePass.free.0.reward");
    const QQuickItem& layer = player.Item("TilePassOnBoarding.highlight");
    EXPECT_EQ(firstReward.parentItem(), &layer);
    player.Tap("TilePassOnBoarding.claim");
    simulation.Wait(0.5s);
    EXPECT_NE(firstReward.parentItem(), &layer);
    EXPECT_TRUE(player.Shows("TilePass.free.0.reward"));
    CloseToMenu();

    Win(4);
    OpenPass();
    AwaitLandings();
    DragToTrackStart();
    player.Tap("TilePass.free.1.claim");
    simulation.Wait(0.5s);
    const auto opened = [this](const QString& lane) -> QQuickItem* {
        for (const QString& name : {lane + ".popUp", lane + ".popUpAbove"}) {
            if (player.Item(name).scale() > 0) {
                return &player.Item(name);
            }
        }
        return nullptr;
    };
    struct Case {
        const char* lane;
        const char* says;
        bool below;
    };
    // Tile 0 went with the on-boarding, tile 1 by its button. The track stands on tile 2, with
    // tile 0 at the foot of the viewport.
    const Case cases[] = {
        {"TilePass.free.1", "You have claimed this reward.", true},
        {"TilePass.free.0", "You have claimed this reward.", false},
        {"TilePass.free.4", "Fly the plane to this tile, then claim its reward.", true},
    };
    for (const Case& c : cases) {
        player.Tap(QString(c.lane) + ".reward");
        simulation.Wait(0.4s);
        QQuickItem* popUp = opened(c.lane);
        ASSERT_NE(popUp, nullptr) << c.lane;
        EXPECT_EQ(popUp->property("text").toString().toStdString(), c.says) << c.lane;
        EXPECT_EQ(popUp->objectName().endsWith(".popUp"), c.below) << c.lane;
    }
    player.Tap("TilePass.vip.4.reward");
    simulation.Wait(0.4s);
    EXPECT_EQ(opened("TilePass.free.4"), nullptr) << "closed by the next touch";
    EXPECT_EQ(opened("TilePass.vip.4"), nullptr) << "a paid reward without the pass opens the shop";
    EXPECT_TRUE(player.Shows("TilePassVIPShop.vip"));
}

// The rows made in one season are bound to the tiles of the next, which begins without the pass.
TEST_F(TilePassTest, ASeasonThatFollowsInTheSameRunShowsTheTrackAfresh) {
    ReachStartLevel();
    Win(4);
    StoreReports("comdovrektilepass_vip");
    SetClock(At(2026y / 3 / 21, 14h, 59min));
    Restart();
    OpenPass();
    AwaitLandings();
    Pass().TilePassClickClaimAll();
    simulation.Wait(0.5s);
    ASSERT_TRUE(player.Shows("TilePass.vip.1.check"));
    EXPECT_FALSE(player.Shows("TilePass.vip.1.lock"));
    CloseToMenu();
    simulation.Wait(61s);
    ASSERT_FALSE(core().Has<TilePassActive>());
    player.PressBack();

    SetClock(At(2026y / 4 / 10, 15h));
    simulation.Wait(1s);
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1);
    simulation.Wait(0.5s);
    ASSERT_TRUE(core().Has<TilePassActive>());
    OpenPass();
    AwaitLandings();
    for (const char* part : {"TilePass.vip.1.check", "TilePass.free.1.check",
                             "TilePass.free.1.claim", "TilePass.vip.0.claim"}) {
        EXPECT_FALSE(player.Shows(part)) << part;
    }
    EXPECT_TRUE(player.Shows("TilePass.vip.1.lock"));
    // The plane stands on tile 0 again.
    const QQuickItem& plane = player.Item("TilePass.plane");
    const QQuickItem& first = *player.Item("TilePass.free.0").parentItem();
    EXPECT_TRUE(first.contains(first.mapFromItem(&plane, plane.boundingRect().center())));
}

// The rows are made from their template under the screen's reward parent at its first showing,
// each where its tile index says, and stay for the run.
TEST_F(TilePassTest, TheTracksRowsAreMadeOnceFromTheirTemplateInTileOrder) {
    ReachStartLevel();
    OpenPass();
    const QQuickItem& rows = player.Item("TilePass.rows");
    const QList<QQuickItem*> made = rows.childItems();
    ASSERT_EQ(made.size(), Pass().TrackLength() + 1) << "a row per tile, and the room after them";
    for (int i = 0; i < Pass().TrackLength(); ++i) {
        const auto* row = qobject_cast<TilePassRewardIndexView*>(made[i]);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->index(), i);
        EXPECT_EQ(player.Item(QString("TilePass.free.%1").arg(i)).parentItem(), row);
        EXPECT_LT(row->y(), i > 0 ? made[i - 1]->y() : rows.height()) << "the track climbs";
    }
    EXPECT_TRUE(core().Has<TilePassRewardsInstantiated>());
    CloseToMenu();
    OpenPass();
    EXPECT_EQ(rows.childItems(), made);
}

// The screen is let go once left a while, and its rows with it; the next one makes them anew, with
// the rewards and the plane as they stand, and flies on.
TEST_F(TilePassTest, AScreenMadeAgainMakesItsRowsAnewAndFliesOn) {
    ReachStartLevel();
    Win(4);
    OpenPass();
    AwaitLandings();
    ASSERT_EQ(Stored("TilePassLastGivenReward"), 2);
    CloseToMenu();
    simulation.Wait(ViewHost::kLinger + 1s);
    ASSERT_EQ(Stage::instance().canvas().findChild<QObject*>("TilePass.rows"), nullptr);
    EXPECT_FALSE(core().Has<TilePassRewardsInstantiated>());

    Win(2);
    OpenPass();
    AwaitLandings();
    EXPECT_EQ(player.Item("TilePass.rows").childItems().size(), Pass().TrackLength() + 1);
    EXPECT_EQ(Stored("TilePassLastGivenReward"), 3);
    EXPECT_TRUE(player.Shows("TilePass.free.1.claim")) << "given before, not yet claimed";
    for (int tile = 0; tile <= 4; ++tile) {
        EXPECT_EQ(player.Shows(QString("TilePass.tile.%1.here").arg(tile)), tile == 3) << tile;
    }
    const QQuickItem& plane = player.Item("TilePass.plane");
    const QQuickItem& landed = *player.Item("TilePass.free.3").parentItem();
    EXPECT_TRUE(landed.contains(landed.mapFromItem(&plane, plane.boundingRect().center())));
}

// A template that does not load ends the making: the rows made stay, the next showing tries the
// rest again, and nothing flies meanwhile.
TEST_F(TilePassTest, ARowThatDoesNotLoadLeavesTheTrackUnmade) {
    Pass().tilePassRewardSpace = "Zidu/Progression/tile_pass/Nowhere.qml";
    ReachStartLevel();
    OpenPass();
    EXPECT_EQ(TakeLogged("The track's rows stopped"), 2);
    EXPECT_EQ(player.Item("TilePass.rows").childItems().size(), Pass().TrackLength());
    EXPECT_FALSE(core().Has<TilePassRewardsInstantiated>());
    EXPECT_EQ(Next(), 0) << "the plane is put on tile 0 only once the rows exist";
}

// A reward of several payouts is a box; one payout shows its picture and amount.
TEST_F(TilePassTest, ARewardOfSeveralPayoutsShowsAsABox) {
    ReachStartLevel();
    OpenPass();
    struct Case {
        int tile;
        bool paid;
        int payouts;
    };
    for (const Case c : {Case{5, false, 2}, Case{4, false, 1}, Case{4, true, 2}}) {
        const QString lane = QString("TilePass.%1.%2").arg(c.paid ? "vip" : "free").arg(c.tile);
        const auto* box = Tile(c.tile, c.paid).Find<TilePassTransactionBox>();
        EXPECT_EQ(box != nullptr ? box->value : 1, c.payouts) << lane.toStdString();
        EXPECT_EQ(player.Shows(lane + ".box"), c.payouts > 1) << lane.toStdString();
    }
    EXPECT_TRUE(player.ShowsText("50")) << "tile 4's coins";
}

// Refusals of a start or a load are written to the log only when asked for.
TEST_F(TilePassTest, TheRefusedStartsAreLoggedInDebugOnly) {
    struct Capture {
        std::vector<std::string> lines;
        Log::Sink previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info) {
                lines.emplace_back(line);
            }
            previous(level, line);
        });
        ~Capture() { Log::SetSink(previous); }
        int Count(std::string_view says) const { return std::ranges::count(lines, says); }
    } log;

    Pass().RequestStartTilePass(0);
    EXPECT_EQ(log.Count("Not Reached TilePass Start Level"), 0);
    Pass().isDebug = true;
    Pass().RequestStartTilePass(0);
    EXPECT_EQ(log.Count("Not Reached TilePass Start Level"), 1);
    ReachStartLevel();
    Pass().RequestStartTilePass(5);
    EXPECT_GE(log.Count("TilePass is already active"), 1);
    Prefs().SetInt(TilePassPrefKeys::TilePassEndRewards, 1);
    core().Clear<TilePassActive, RequestLoadTilePass>();
    Pass().RequestStartTilePass(5);
    EXPECT_EQ(log.Count("TilePass is already finished"), 2) << "the load's and the start's";
}

// The pass's clock may be moved by whole days, to try a date.
TEST_F(TilePassTest, TheDaysAddedToThePassesClockMoveItsCalendar) {
    SetClock(At(2026y / 4 / 5, 12h));
    Restart();
    ReachStartLevel();
    ASSERT_FALSE(core().Has<TilePassActive>()) << "the pause after the second season";

    Pass().tempAddToCurrentDate = 6;
    EXPECT_EQ(floor<hours>(Pass().CurrentDateTime()), At(2026y / 4 / 11, 12h));
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1);
    simulation.Wait(0.1s);
    ASSERT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(Stored("TilePassCycle"), 2);
    const auto left = core().Holder<TilePassTimer>().Get<TilePassReverseTimer>().value;
    EXPECT_EQ(round<minutes>(left), 29 * 24h + 3h) << "to 10 May at 15:00";
}

// The track follows the plane up by 1 − i / N of its length, and each showing of the screen goes
// back to the plane's tile from the far end.
TEST_F(TilePassTest, TheTrackScrollsByThePlanesShareOfTheTrack) {
    ReachStartLevel();
    Win(9);
    OpenPass();
    Pass().TilePassClickOnboardingClaim();
    AwaitLandings();
    ASSERT_EQ(Next(), 5);
    QQuickItem& track = player.Item("TilePass.track");
    const double plane = 1.0 - 4.0 / Pass().TrackLength();
    EXPECT_NEAR(VerticalNormalizedPosition(track), plane, 1e-6);
    CloseToMenu();
    SetVerticalNormalizedPosition(track, 1);
    OpenPass();
    simulation.Wait(0.5s);
    EXPECT_NEAR(VerticalNormalizedPosition(track), plane, 1e-6);
}

}  // namespace zidu

namespace zidu {
namespace {

// The level that the payout of a match reaches opens the season, whenever the game dies after it:
// the payout and the season's start are saved together, or the next start opens it again.
class TilePassMatchKillTest : public MatchFlowTest, public testing::WithParamInterface<int> {};

TEST_P(TilePassMatchKillTest, ASeasonOpenedByAMatchPayoutOutlivesAKill) {
    // The season starts at the level after a new player's.
    player.Launch();
    const int start = core().Get<LumLevel>().value + 1;
    player.Kill();
    player.OverrideAsset("config/TilePassConfig.json",
                         fmt::format(R"({{"OffBattlePassNumberOfDays": 20, "TilePassCycleDays": 30,
                                        "TilePassEndOfCycleHour": 15, "TilePassStartLevel": {},
                                        "PropertyItemKeyForLastChanceSprite": "icon"}})",
                                     start));
    simulation.wallClock->now = UtcTime(local_days(2026y / 3 / 1).time_since_epoch() + 16h);
    player.Launch();
    for (int match = 0; core().Get<LumLevel>().value < start; ++match) {
        ASSERT_LT(match, 6);
        if (match > 0) {
            person.FinishMatch();
        }
        person.StartMatch(kShortMap);
        person.PlayUntil([&] { return core().Has<EndMatch>(); });
    }
    const std::int64_t xp = Balance(player, "xp");
    simulation.Step(GetParam());
    EconomyServices::Saves().PerformSave();
    player.Kill();
    player.Launch();
    simulation.Wait(1s);
    EXPECT_EQ(Balance(player, "xp"), xp);
    EXPECT_TRUE(core().Has<TilePassActive>());
    EXPECT_EQ(EconomyServices::Saves().GetInt(SaveKey("TilePassCycle"), -99), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesAfterThePayout, TilePassMatchKillTest,
                         testing::Values(1, 2, 3, 10, 60));

}  // namespace
}  // namespace zidu
