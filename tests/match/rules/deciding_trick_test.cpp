/*
 * Plays a whole match between two people and two bots over a jittery network and checks that every
 * played card came to rest on each screen before the hand's result appeared. A Witness per client
 * looks at the screen after every frame, collecting the cards lying still on the ground piles, and
 * compares them with the played cards once the result ribbon shows. PlayUntil drives both
 * witnesses and both scripted people.
 */
#include <set>

#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/zidu_view_service.h"
#include "support/game_test.h"
#include "support/harness/online_setup.h"
#include "support/harness/scripted_person.h"
#include "support/harness/virtual_network.h"
#include "table/cards/card_view_script.h"
#include "table/cards/cards_pile.h"

namespace zidu {
namespace {

// What one screen has shown of each hand: the cards that have come to rest on the table, and
// those that the hand's result came before.
struct Witness {
    explicit Witness(Client& client) : client(client) {}

    // Call after every frame.
    void Look() {
        if (!client.IsRunning() || client.IsLoading()) {
            return;
        }
        const Engine::Scope scope(client.engine());
        GameContext& game = client.contexts().game;
        // Without Start no hand is under way, so what was gathered is cleared for the next one;
        // results and unseen run on through the match.
        if (!game.Has<Start>()) {
            landed.clear();
            judged = false;
            return;
        }
        for (const CardsPile* pile : ZiduViewService::instance().Table().grounds) {
            for (const CardViewScript* card : pile->Cards()) {
                if (!card->IsMoving()) {
                    landed.insert(card->index());
                }
            }
        }
        const QQuickItem* ribbon = client.Find("SetResultView.ribbon");
        // Judges a hand only once, in the first frame in which the ribbon has any size.
        if (judged || ribbon == nullptr || ribbon->scale() == 0) {
            return;
        }
        judged = true;
        ++results;
        for (const GameEntity card : game.With<CardId>()) {
            const int id = card.Get<CardId>().value;
            if ((card.Has<OutStatePile>() || card.Has<GroundPileState>()) && !landed.contains(id)) {
                unseen.push_back(id);
            }
        }
    }

    Client& client;
    std::set<int> landed;
    bool judged = false;
    int results = 0;
    std::vector<int> unseen;
};

// Two people and two bots, on a line whose delays hold messages back and let them arrive together.
class DecidingTrickTest : public GameTest {
protected:
    static constexpr int kMap = 7;

    bool PlayUntil(const std::function<bool()>& condition, Seconds limit) {
        return simulation.RunUntil(
            [&] {
                // Both look before the condition is tested, so the last frame counts too. The
                // comma expression lets the people act only while the condition fails, and then
                // yields false to keep the run going.
                mine.Look();
                theirs.Look();
                return condition() || (first.Act(), second.Act(), false);
            },
            limit);
    }

    VirtualNetwork network{simulation};
    Client& other = simulation.AddClient();
    ScriptedPerson first{simulation, player};
    ScriptedPerson second{simulation, other};
    Witness mine{player};
    Witness theirs{other};
};

TEST_F(DecidingTrickTest, EveryScreenShowsEachCardOnTheTableBeforeTheHandsResult) {
    network.roundTrip = 0.1s;
    network.jitter = 0.12s;
    for (Client* client : {&player, &other}) {
        network.Plug(*client);
        UseHalalMode(*client);
        client->Launch();
    }
    first.Choose(kMap);
    // The first must be seated before the second chooses, so that a room is there to join.
    ASSERT_TRUE(PlayUntil([&] { return game().Has<Self>(); }, 1min));
    second.Choose(kMap);
    ASSERT_TRUE(PlayUntil([&] { return first.IsDone() && second.IsDone(); }, 2h));

    // Without results the lists of unseen cards would be empty for no good reason.
    EXPECT_GE(mine.results, 3);
    EXPECT_EQ(theirs.results, mine.results);
    EXPECT_EQ(mine.unseen, std::vector<int>{});
    EXPECT_EQ(theirs.unseen, std::vector<int>{});
}

}  // namespace
}  // namespace zidu
