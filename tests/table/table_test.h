#pragma once

#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/turns.h"
#include "support/game_test.h"
#include "support/harness/table_hands.h"
#include "table/cards/card_view_script.h"
#include "table/seats/spot.h"

namespace zidu {

inline constexpr int kOneHandMap = 0;
inline constexpr int kSevenPointMap = 5;

// A player at the table of an offline match, which they reached from the menu.
class TableTest : public GameTest {
protected:
    void SitDown(int map = 0) {
        if (!player.IsRunning()) {
            player.Launch();
        }
        player.Tap("MainMenu.playOffline");
        player.Tap("Map." + QString::number(map));
        player.Tap("OfflineMaps.play");
        ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("Gameborder"); }));
    }

    // Names the trump when asked to. Gives the cards that may be played; none if `over` came first.
    std::vector<int> AwaitOwnTurn(const std::function<bool()>& over = [] { return false; }) {
        std::vector<int> cards;
        const bool arrived = simulation.RunUntil([&] {
            if (CanPickTrump(player)) {
                PickTrump(player, ZiduType::heart);
            }
            cards = CardsReadyToPlay(player);
            return !cards.empty() || over();
        });
        return arrived ? cards : throw std::runtime_error("The player's turn never came");
    }

    // Plays the first card that may be played at each own turn, until a team has its seven tricks.
    void PlayTheHand() {
        const auto over = [&] {
            return core().Get<FirstTeamScore>().value == kTricksToWin ||
                   core().Get<SecondTeamScore>().value == kTricksToWin;
        };
        for (std::vector<int> cards = AwaitOwnTurn(over); !cards.empty();
             cards = AwaitOwnTurn(over)) {
            const GameEntity card = Card(cards.front()).entity();
            PlayCard(simulation, player, cards.front(), PlayGesture::DoubleTap);
            ASSERT_TRUE(simulation.RunUntil([&] { return !card.Has<HandState>(); }, 0.5s));
        }
    }

    // The first own turn, once the hands are sorted and nothing moves any more.
    std::vector<int> SitDownToFirstTurn() {
        SitDown();
        AwaitOwnTurn();
        simulation.Wait(6s);
        return CardsReadyToPlay(player);
    }

    static CardViewScript& Card(int id) { return *ZiduViewService::instance().cards.at(id - 1); }
    static bool IsInHand(int id) { return Card(id).entity().Has<HandState>(); }
    static ClickedCardKind StateOf(int id) { return Card(id).entity().Get<CardClickState>().value; }
    int Shown(const QString& item, const char* property) {
        return player.Item(item).property(property).toInt();
    }
};

}  // namespace zidu
