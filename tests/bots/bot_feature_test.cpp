/*
 * Drives the bot systems on their own, with one bot holding one card, and measures in simulated
 * time how long the bot thinks before it acts. Each engine update writes the frame's DeltaTime,
 * executes the systems and then cleans up, so tests advance everything by stepping the engine.
 * They set up a lead or a trump choice, then poll for the component that the bot's decision leaves
 * behind.
 */
#include "bots/bot_behavior_tree_service.h"
#include "bots/bots_features.h"
#include "platform/ecs/generated_systems.h"
#include "platform/rooms/room_client.h"
#include "shell/components/bots.h"
#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

class BotFeatureTest : public EngineTest {
protected:
    BotFeatureTest() {
        client.EnterOfflineMode();
        systems.Add(ecs::CleanupSystems(game.storage()));
        engine.onUpdate.Subscribe(owner, [this] {
            game.Replace<DeltaTime>(engine.clock.Delta().count());
            systems.Execute();
            systems.Cleanup();
        });
    }

    void GiveTheBotTheLead(int tricksPlayed) {
        // Zero tricks marks the first lead of the game state, which the bot ponders 3 seconds
        // longer.
        contexts.core.Replace<TotalSet>(tricksPlayed);
        game.Replace<Zidu>(ZiduType::heart);
        game.Replace<Zamine>(CardSymbolType::None);
        game.Replace<TurnCounter>(1);
        bot.Replace<Turn>();
    }

    // Ten when it never does.
    double SecondsUntil(const std::function<bool()>& condition) {
        // The condition is checked before each step: one already true gives 0, one met after 90
        // steps gives 1.5, and the cap of 600 gives exactly 10.
        int frames = 0;
        for (; frames < 600 && !condition(); ++frames) {
            Step();
        }
        return frames / 60.0;
    }
    double SecondsUntilPlayed() {
        return SecondsUntil([this] { return card.Has<RoomServerMessageSelectedCard>(); });
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    GameConfigService config;
    RoomClient client;
    BotBehaviorTreeService tree;
    Feature systems = BotFeature();
    GameEntity bot = game.Create<Player>(2, "bot2").Raise<BotPlayer>();
    GameEntity card =
        game.Create<CardId>(CardIdOf(CardSymbolType::clubs, 9)).Add<PlayerId>(2).Raise<HandState>();
};

TEST_F(BotFeatureTest, ThinksLongerOverTheFirstLeadAndItsCardOutlivesTheCleanUp) {
    GiveTheBotTheLead(0);
    EXPECT_NEAR(SecondsUntilPlayed(), config.config.MaxBotTimeForOfflineAction + 3, 0.05);
    // The played card's message must be gone before the second lead, or the next wait would
    // measure 0.
    Step();
    GiveTheBotTheLead(1);
    EXPECT_NEAR(SecondsUntilPlayed(), config.config.MaxBotTimeForOfflineAction, 0.05);
}

TEST_F(BotFeatureTest, PlaysNothingOffTheMasterOrOnceThePersonIsBack) {
    GiveTheBotTheLead(1);
    // The bot has already had the turn for one frame when it stops being a bot.
    Step();
    bot.Clear<BotPlayer>();
    EXPECT_EQ(SecondsUntilPlayed(), 10);

    client.Disconnect();
    bot.Raise<BotPlayer>();
    GiveTheBotTheLead(1);
    EXPECT_EQ(SecondsUntilPlayed(), 10);
}

TEST_F(BotFeatureTest, AHakemNamesTheTrumpAfterThinking) {
    bot.Raise<MustSetZidu>();
    EXPECT_NEAR(SecondsUntil([this] { return game.Has<RequestedZidu>(); }),
                config.config.BotTimeForSetZidu, 0.05);
    EXPECT_EQ(game.Get<RequestedZidu>().value, static_cast<int>(ZiduType::clubs));
}

}  // namespace
}  // namespace zidu
