/*
 * Plays a match through the interface from launch to the result and back to the menu, once in
 * English and once in Persian, then sits down to another. While the test waits for the player's
 * turn, each poll runs Watch, which photographs views as they first appear and notes them in
 * `seen`. That set also ends the loop, once the score view is in it. Before each play, what the
 * table shows is compared with the game's own components.
 */
#include <set>

#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "table/table_test.h"

namespace zidu {
namespace {

constexpr std::array kViews{"SelectZiduView", "WaitForSelectZiduView", "ZiduView", "SetResultView",
                            "GameScoreView"};

class WholeMatchTest : public TableTest, public testing::WithParamInterface<const char*> {
protected:
    // Takes a picture of each view over the table, the first time that it has appeared.
    void Watch() {
        for (const char* view : kViews) {
            if (!seen.contains(view) && Navigation::instance().IsShown({"Game", view})) {
                seen.insert(view);
                // The string_view makes this a comparison of text, where two plain char pointers
                // would be compared by address.
                simulation.Wait(view == std::string_view("SetResultView") ? 1.1s : 0.5s);
                Capture(view);
            }
        }
    }
    void Capture(const std::string& moment) {
        Screenshot(fmt::format("match_{}_{}", GetParam(), moment));
    }

    void ExpectTheSeatsToTellAll() {
        for (const GameEntity seat : game().With<Player>()) {
            const QString name = SpotOf(seat).objectName();
            EXPECT_EQ(player.Shows(name + ".acting"), seat.Has<Turn>());
            EXPECT_EQ(player.Shows(name + ".hakem"), seat.Has<Hakem>());
        }
    }

    void ExpectTheTableToTellAll() {
        EXPECT_EQ(Shown("Table.trump", "trump"), static_cast<int>(game().Get<Zidu>().value));
        EXPECT_EQ(Shown("Table.score", "ownTricks"), core().Get<FirstTeamScore>().value);
        EXPECT_EQ(Shown("Table.score", "otherPoints"), core().Get<SecondTeamRound>().value);
        ExpectTheSeatsToTellAll();
        for (const CardViewScript* card : SpotAt(0).handPile()->Cards()) {
            // A card must be dark exactly when it is not playable, so the two flags have to
            // differ.
            EXPECT_NE(card->dark(), card->entity().Has<PlayableCard>());
        }
    }

    std::set<std::string> seen;
};

TEST_P(WholeMatchTest, TapsAndDragsPlayFromTheMenuToTheResultAndBack) {
    player.Launch();
    Localization::instance().Select(GetParam());
    SitDown(kSevenPointMap);
    simulation.Wait(0.6s);
    Capture("shuffle");

    const auto over = [&] {
        // Watching comes first, so the poll that photographs the score view also ends the wait.
        Watch();
        return seen.contains("GameScoreView");
    };
    constexpr std::array kGestures{PlayGesture::DoubleTap, PlayGesture::TapAndArea,
                                   PlayGesture::Drag};
    for (size_t play = 0;; ++play) {
        const std::vector<int> cards = AwaitOwnTurn(over);
        if (cards.empty()) {
            break;
        }
        ExpectTheTableToTellAll();
        if (play < 6) {
            // Plays 0, 2 and 4 are pictured 6 s into the wait, and plays 1, 3 and 5 after 0.2 s.
            simulation.Wait(play % 2 == 0 ? 6s : 0.2s);
            Capture(fmt::format("turn_{}", play));
        }
        // Taken before the play, because the check after it asks this same entity whether it has
        // left the hand.
        const GameEntity card = Card(cards.back()).entity();
        // The gestures take turns: play 0 double-taps, play 1 taps card and area, play 2 drags,
        // and play 3 double-taps again.
        PlayCard(simulation, player, cards.back(), kGestures[play % kGestures.size()]);
        ASSERT_TRUE(simulation.RunUntil([&] { return !card.Has<HandState>(); }, 0.5s)) << play;
        if (play < 3) {
            simulation.Wait(0.5s);
            ExpectTheSeatsToTellAll();
            Capture(fmt::format("others_turn_{}", play));
        }
    }
    // Only names from kViews enter the set, so equal sizes mean that each view appeared.
    EXPECT_EQ(seen.size(), kViews.size()) << testing::PrintToString(seen);

    simulation.Wait(3s);
    Capture("result");
    const bool won = core().Get<FirstTeamRound>().value > core().Get<SecondTeamRound>().value;
    EXPECT_TRUE(player.ShowsText(qtTrId(won ? "table.victory" : "table.defeat")));
    player.Tap("Result.menu");
    EXPECT_TRUE(simulation.RunUntil([&] { return player.Shows("MainMenu"); }, 1s));

    EXPECT_FALSE(SitDownToFirstTurn().empty()) << "the next match";
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeMatchTest, testing::Values("en", "fa"));

}  // namespace
}  // namespace zidu
