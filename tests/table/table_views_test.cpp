/*
 * Plays offline matches and checks that the views follow the match: piles, card backs, highlights,
 * scores, timer, result and leaving. Some tests play by touch, others write components straight
 * into the core or game context and step the simulation so that the views catch up. Effects that
 * last a few frames are watched from inside a RunUntil condition or a loop of single steps, since
 * a check after the wait would miss them. Views are found by card id, with id 1 first, and seats
 * by spot, with the player at spot 0.
 */
#include <algorithm>
#include <map>
#include <set>

#include "economy/catalog/catalog_items.h"
#include "platform/ui/stage.h"
#include "progression/levels/level_up_service.h"
#include "shell/components/boosters.h"
#include "shell/components/catalog.h"
#include "shell/components/maps.h"
#include "shell/components/timers.h"
#include "shell/config/game_config_service.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"
#include "table/game_border_view.h"
#include "table/table_test.h"

namespace zidu {
namespace {

TEST_F(TableTest, TheDealSortsEveryHandAndShowsOnlyTheOwnFaces) {
    SitDownToFirstTurn();
    for (int slot = 0; slot < kSeatCount; ++slot) {
        const auto hand = SpotAt(slot).handPile()->Cards();
        // Seats before the player may already have put a card down, so hand and table pile are
        // counted together.
        EXPECT_EQ(hand.size() + SpotAt(slot).groundPile()->Cards().size(), kCardsPerSuit);
        EXPECT_TRUE(std::ranges::is_sorted(hand, {}, &CardViewScript::index));
        for (const CardViewScript* card : hand) {
            EXPECT_EQ(card->showsFace(), slot == 0);
        }
    }
    EXPECT_TRUE(ZiduViewService::instance().Table().deck->Cards().empty());
}

// The page is built as the first match begins, long after the background was chosen.
TEST_F(TableTest, ThePageIsBuiltAsAMatchBeginsAndShowsTheBackgroundWornBefore) {
    // Launched here and not by SitDown, so that the background can be equipped while there is no
    // table page yet.
    player.Launch();
    const CoreEntity background = core().EntityWith<&GameCatalogItem::key>("background_2");
    background.Raise<GameInventoryItem>();
    EquipAlone(background, CatalogKeys::Tag::Background);
    simulation.Wait(1s);
    // Proves the premise: the page does not exist after the choice, so it must pick the background
    // up when it is built.
    EXPECT_EQ(Stage::instance().canvas().findChild<GameBorderView*>(), nullptr);

    SitDown();
    EXPECT_EQ(player.Item("Gameborder").property("background"), "items/background_2");
}

TEST_F(TableTest, TheDeckShowsOneBackAndADealtCardFadesIntoItsHoldersBack) {
    SitDown();
    const QString deckBack = Card(1).cardBack();
    for (int slot = 1; slot < kSeatCount; ++slot) {
        // The three other seats get a back that differs from the deck's, so each change of a dealt
        // card can be seen.
        SpotAt(slot).SetBackCard("backCard_4");
    }
    ASSERT_NE(deckBack, "items/backCard_4");
    std::map<const CardViewScript*, QString> before;
    int otherBacksInTheDeck = 0;
    int changes = 0;
    int jumps = 0;
    // Serves as the wait's condition and as its probe: each call compares the cards with what the
    // call before it saw.
    const auto dealt = [&] {
        // The deal goes on only once a trump is named, so the wait has to name it when the choice
        // falls to the player.
        if (CanPickTrump(player)) {
            PickTrump(player, ZiduType::heart);
        }
        for (const CardViewScript* card : ZiduViewService::instance().cards) {
            otherBacksInTheDeck += ZiduViewService::instance().Table().deck->Holds(*card) &&
                                   card->cardBack() != deckBack;
            // A card seen for the first time has an empty entry and does not count as changed. The
            // old back is a reference into the map, so it must be read before the entry is
            // overwritten below.
            if (const QString& back = before[card]; !back.isEmpty() && card->cardBack() != back) {
                ++changes;
                // On the frame of the change the former back must still cover the card fully, or
                // the picture would jump instead of fading.
                jumps += card->formerBack() != back || card->formerBackOpacity() != 1;
            }
            before[card] = card->cardBack();
        }
        // The number of cards is part of the condition because the deck is also empty before its
        // cards are made.
        return ZiduViewService::instance().cards.size() == kCardCount &&
               ZiduViewService::instance().Table().deck->Cards().empty();
    };
    ASSERT_TRUE(simulation.RunUntil(dealt));
    EXPECT_EQ(otherBacksInTheDeck, 0);
    // Three seats of thirteen cards make 39 changes; the player's own cards keep the deck's back.
    EXPECT_EQ(changes, 3 * kCardsPerSuit);
    EXPECT_EQ(jumps, 0);
}

TEST_F(TableTest, ATrickShowsItsWinningCardAndGoesToTheWinnersPile) {
    PlayCard(simulation, player, SitDownToFirstTurn().front(), PlayGesture::DoubleTap);
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Count<OutStatePile>() == kSeatCount; }));
    // Taken before the wait, so the list holds just the four cards of this first trick.
    const auto trick = game().With<OutStatePile>();
    simulation.Wait(0.3s);
    for (const GameEntity card : trick) {
        EXPECT_EQ(Card(card.Get<CardId>().value).highlight(), card.Has<TopCard>());
    }

    const int winner = trick.front().Get<PlayerId>().value;
    simulation.Wait(1.2s);
    // Player ids start at 1 and spots at 0. At this offline table the player has id 1, so the
    // winner's spot is the id less one.
    EXPECT_EQ(SpotAt(winner - 1).outPile()->Cards().size(), kSeatCount);
    EXPECT_EQ(Shown("Table.score", TeamOf(winner) == 1 ? "ownTricks" : "otherTricks"), 1);
}

TEST_F(TableTest, TheWinningCardStaysOnTopAllTheWayToTheWinnersPile) {
    // True while the card still belongs to one of the table piles, that is, before it sets off for
    // the winner.
    const auto onTable = [](const CardViewScript& card) {
        return std::ranges::any_of(ZiduViewService::instance().Table().grounds,
                                   [&](const CardsPile* pile) { return pile->Holds(card); });
    };
    SitDown();
    std::set<const CardViewScript*> won;
    // Six tricks cannot end the hand, as a team needs seven, so the cards of earlier tricks stay
    // in the won piles throughout.
    for (int trick = 0; trick < 6; ++trick) {
        PlayCard(simulation, player, AwaitOwnTurn().front(), PlayGesture::DoubleTap);
        // Won cards add up over the hand: after the third trick, with trick at 2, there are 4 * 3
        // = 12.
        const int taken = kSeatCount * (trick + 1);
        ASSERT_TRUE(simulation.RunUntil([&] { return game().Count<OutStatePile>() == taken; }));
        const CardViewScript& top = Card(game().Holder<TopCard>().Get<CardId>().value);
        std::vector<const CardViewScript*> others;
        for (const GameEntity card : game().With<OutStatePile>()) {
            const CardViewScript* view = &Card(card.Get<CardId>().value);
            // The insertion comes first in the condition so that the top card is remembered too.
            // Otherwise it would turn up among the other cards of the next trick.
            if (won.insert(view).second && view != &top) {
                others.push_back(view);
            }
        }
        ASSERT_EQ(others.size(), kSeatCount - 1);
        // From the moment that the cards leave their places until they have settled.
        int covered = 0;
        for (int frame = 0; frame < 90; ++frame) {
            simulation.Step();
            covered += static_cast<int>(std::ranges::count_if(others, [&](const auto* other) {
                // An equal z counts as covered, because which card is drawn on top would then hang
                // on their order in the scene.
                return !onTable(*other) && !onTable(top) && other->isVisible() &&
                       other->z() >= top.z();
            }));
        }
        EXPECT_EQ(covered, 0) << "trick " << trick;
    }
}

TEST_F(TableTest, ARestoredMatchLaysEveryCardWhereItWas) {
    // Gives each pile as a sorted list of ids, negative for a card that lies face down: card 7 is
    // 7 when its face shows and -7 when not. The order within a pile is not compared.
    const auto piles = [] {
        std::vector<std::vector<int>> ids;
        for (const CardsPile* pile : DeckAndHandService::instance().piles) {
            auto& cards = ids.emplace_back();
            for (const CardViewScript* card : pile->Cards()) {
                cards.push_back(card->showsFace() ? card->index() : -card->index());
            }
            std::ranges::sort(cards);
        }
        return ids;
    };
    SitDown();
    for (int trick = 0; trick < 4; ++trick) {
        PlayCard(simulation, player, AwaitOwnTurn().front(), PlayGesture::DoubleTap);
    }
    const std::vector<int> playable = AwaitOwnTurn();
    // The last cards may still be moving to their piles when the turn arrives, and the snapshot
    // must be of a settled table.
    simulation.Wait(2s);
    const auto before = piles();

    player.Relaunch();
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("Resume.rejoin"); }));
    player.Tap("Resume.rejoin");
    // The same cards must be playable, which also shows that the turn and the suit led came back
    // with the match.
    EXPECT_EQ(AwaitOwnTurn(), playable);
    simulation.Wait(2s);
    Screenshot("table_restored");
    EXPECT_EQ(piles(), before);
    EXPECT_EQ(Shown("Table.trump", "trump"), static_cast<int>(game().Get<Zidu>().value));
}

// A hand's cards leave the table in a fade where they lie, as the next hand is dealt and as the
// match ends, instead of vanishing in one frame.
class HandEndTest : public TableTest, public testing::WithParamInterface<int> {};

TEST_P(HandEndTest, TheCardsInSightFadeAwayAndAreGoneAfterIt) {
    SitDown(GetParam());
    PlayTheHand();
    // QPointer becomes null when its view is deleted, so the list can be looked at after the views
    // are gone.
    std::vector<QPointer<CardViewScript>> inSight;
    const auto leaving = [&] {
        const std::vector<CardViewScript*>& cards = ZiduViewService::instance().cards;
        // Stops before the list is touched, so it keeps the cards visible at the last look before
        // the hand left the table.
        if (cards.empty() || game().Has<EndRound>()) {
            return true;
        }
        inSight.clear();
        std::ranges::copy_if(cards, std::back_inserter(inSight), &QQuickItem::isVisible);
        return false;
    };
    ASSERT_TRUE(simulation.RunUntil(leaving));
    ASSERT_FALSE(inSight.empty());

    // Falls within the fade, so the opacity has to be strictly between 0 and 1.
    simulation.Wait(0.15s);
    for (const CardViewScript* card : inSight) {
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
        EXPECT_GT(card->opacity(), 0);
        EXPECT_LT(card->opacity(), 1);
        // When another hand follows, the entities are already gone while their views still fade;
        // at the end of the match they remain.
        EXPECT_EQ(static_cast<bool>(card->entity()), GetParam() == kOneHandMap);
    }
    simulation.Wait(0.3s);
    // A view may be deleted or merely hidden by now, and either will do at the end of the match.
    EXPECT_TRUE(std::ranges::none_of(
        inSight, [](const CardViewScript* card) { return card != nullptr && card->isVisible(); }));
    if (GetParam() == kSevenPointMap) {
        EXPECT_TRUE(std::ranges::none_of(inSight, std::identity{})) << "the views are deleted";
        EXPECT_EQ(ZiduViewService::instance().cards.size(), kCardCount)
            << "the next deck is on time";
    }
}

// The seven point map goes on to another hand after the first, while the one hand map ends the
// match there.
INSTANTIATE_TEST_SUITE_P(NextHandAndMatchEnd, HandEndTest,
                         testing::Values(kSevenPointMap, kOneHandMap));

TEST_F(TableTest, TheHakemMayAskForOneTrumpAndTheAnnouncementHidesItself) {
    SitDown();
    ASSERT_TRUE(simulation.RunUntil([&] { return CanPickTrump(player); }));
    PickTrump(player, ZiduType::clubs);
    simulation.Step();
    // The second request comes one step after the first and must change nothing, so the trump
    // stays clubs.
    PickTrump(player, ZiduType::spades);
    simulation.Wait(0.5s);
    EXPECT_EQ(game().Get<Zidu>().value, ZiduType::clubs);
    EXPECT_FALSE(player.Shows("SelectZiduView"));
    EXPECT_TRUE(player.ShowsText("Clubs"));

    simulation.Wait(2s);
    EXPECT_FALSE(player.Shows("ZiduView"));
}

TEST_F(TableTest, TheScoreIsSeenFromTheOwnTeamsSide) {
    SitDownToFirstTurn();
    // Moves the player's own spot to seat 2, in the second team. The second team's tricks must
    // then show as their own and the first team's round as the other side's.
    SpotAt(0).spotId = 2;
    core().Replace<SecondTeamScore>(3);
    core().Replace<FirstTeamRound>(1);
    simulation.Step();
    EXPECT_EQ(Shown("Table.score", "ownTricks"), 3);
    EXPECT_EQ(Shown("Table.score", "otherPoints"), 1);
    EXPECT_FALSE(player.Shows("SetResultView")) << "no team has seven tricks";
}

TEST_F(TableTest, TheTimeBarShowsWhileThePlayersTimerRuns) {
    SitDownToFirstTurn();
    EXPECT_FALSE(player.Shows("Seat1.time"));

    const double limit = GameConfigService::instance().config.MaxPlayersTimeForPlay;
    game().Holder<Self>().Replace<Timer>(limit * 0.75);
    simulation.Step();
    // A timer at three quarters of the limit leaves 1 - 0.75 = 0.25 on the bar. The tolerance
    // covers the time that passes in the step.
    EXPECT_NEAR(player.Item("Seat1.time").property("value").toDouble(), 0.25, 0.01);
    Screenshot("table_timer");

    game().Holder<Self>().Clear<Timer>();
    simulation.Step();
    EXPECT_FALSE(player.Shows("Seat1.time"));
}

TEST_F(TableTest, PicturesFollowTheirItemsAndUnknownKeysFallBack) {
    SitDownToFirstTurn();
    SeatView& seat = SpotAt(1);
    // The second key names a real item of the wrong kind and the third is a path out of the
    // folder; both must end at the default avatar.
    for (const auto& [key, picture] : {std::pair{"avatar_3", "items/avatar_3"},
                                       {"frame_2", "items/avatar_1"},
                                       {"../cards/face_1", "items/avatar_1"}}) {
        seat.SetAvatar(key);
        EXPECT_EQ(seat.inGameAvatar(), picture);
    }

    CardViewScript& card = *seat.handPile()->Cards().front();
    for (const char* key : {"backCard_4", "nothing"}) {
        card.entity().Replace<BackCardPlayerId>(key);
        simulation.Step();
        EXPECT_EQ(card.cardBack(), "items/backCard_4");
    }

    // The item is created here if the catalog has none with this key.
    CoreEntity item = core().EntityWith<&GameCatalogItem::key>("background_2");
    (item ? item : core().Create<GameCatalogItem>("background_2")).Raise<ChangeBackGround>();
    simulation.Step();
    EXPECT_EQ(player.Item("Gameborder").property("background"), "items/background_2");
}

TEST_F(TableTest, TheResultShowsWhatIsPaid) {
    SitDownToFirstTurn();
    const int map = core().Get<SelectedMap>().value;
    const int coins = core().EntityWith<&Map::value>(map).Get<MapReward>().value;
    const LevelUpService& levels = LevelUpService::instance();
    const auto trophies = [&](bool won) {
        // Expected amounts come from the same services that the game asks, so the cases hold when
        // the configured rewards change.
        return LeaderboardService::instance().GetTrophyDelta(std::to_string(map), won);
    };
    // The boosters double the experience of a win and cancel the trophies lost in a defeat, but
    // leave a win's trophies and a defeat's experience as they are. A trophy loss carries its own
    // minus sign, so its format has no plus.
    const struct {
        int winner;
        bool boosters;
        std::string expected;
    } cases[] = {
        {1, false, fmt::format("+{} +{} +{}", coins, levels.GetWinMapXp(map), trophies(true))},
        {1, true, fmt::format("+{} +{} +{}", coins, 2 * levels.GetWinMapXp(map), trophies(true))},
        {2, false, fmt::format("0 +{} {}", levels.GetLossMapXp(map), trophies(false))},
        {2, true, fmt::format("0 +{} 0", levels.GetLossMapXp(map))},
    };
    for (const auto& [winner, boosters, expected] : cases) {
        core().Replace<EndMatch>(winner);
        // Both flags are set to a definite value in each case, so none is left over from the case
        // before.
        core().SetFlag<XpBoosterSelected>(boosters);
        core().SetFlag<TrophyBoosterSelected>(boosters);
        core().Raise<ShowFinalGameScoreAndResult>();

        simulation.Wait(1.8s);
        Screenshot(fmt::format("result_{}", winner));
        const QQuickItem& result = player.Item("Result.view");
        const auto text = [&](const char* name) { return result.property(name).toString(); };
        EXPECT_EQ(result.property("isSelfWin"), winner == 1);
        EXPECT_EQ((text("coinAchievement") + " " + text("xpAchievement") + " " +
                   text("trophyAchievement"))
                      .toStdString(),
                  expected);
    }
}

TEST_F(TableTest, TheResultShowsNoExperienceBeyondTheCap) {
    SitDownToFirstTurn();
    // With the balance 3 below the cap, a win that pays more than 3 must be shown as +3 and not as
    // the full reward.
    EconomyServices::CurrencyService().SetCurrencyBalance(
        "xp", LevelUpService::instance().GetGameMaxXp() - 3);
    simulation.Step(2);
    core().Replace<EndMatch>(1);
    simulation.Wait(0.5s);
    core().Raise<ShowFinalGameScoreAndResult>();
    simulation.Wait(0.5s);
    EXPECT_EQ(player.Item("Result.view").property("xpAchievement"), "+3");
}

TEST_F(TableTest, LeavingAsksFirstAndClearsTheTable) {
    SitDownToFirstTurn();
    player.PressBack();
    Screenshot("table_leave");
    player.Tap("LeaveGame.stay");
    // Staying must hand the input back, or the player could not go on with the turn.
    EXPECT_TRUE(game().Has<CanSetInput>());

    player.Tap("Table.leave");
    player.Tap("LeaveGame.leave");
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("MainMenu"); }));
    EXPECT_TRUE(ZiduViewService::instance().cards.empty());
    // The list of views and the piles are separate records of the cards, so each is checked for
    // leftovers.
    for (const CardsPile* pile : DeckAndHandService::instance().piles) {
        EXPECT_TRUE(pile->Cards().empty());
    }
}

}  // namespace
}  // namespace zidu
