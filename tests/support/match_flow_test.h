#pragma once

#include "shell/components/match.h"
#include "shell/services/audio.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"
#include "support/harness/scripted_person.h"

namespace zidu {

// A device with someone at it who can play whole matches.
class MatchFlowTest : public GameTest {
protected:
    // Offline to one hand point and to five, and online to three.
    static constexpr int kShortMap = 0;
    static constexpr int kLongMap = 4;
    static constexpr int kOnlineMap = 6;

    static std::int64_t Balance(Client& client, std::string_view currency = "coin") {
        const Engine::Scope scope(client.engine());
        return EconomyServices::CurrencyService().GetCurrencyBalance(currency);
    }

    void ExpectCleanMenu() {
        // Longer than every wait that a match may have left running.
        simulation.Wait(5s);
        EXPECT_TRUE(player.Shows("MainMenu"));
        EXPECT_FALSE(game().Has<Start>());
        EXPECT_FALSE(core().Has<EndMatch>());
        EXPECT_EQ(player.mixer->voices[AudioService::mus_menu_Long], 1);
    }

    ScriptedPerson person{simulation, player};
};

}  // namespace zidu
