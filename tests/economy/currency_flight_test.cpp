/*
 * Loads currency movers into a scene, starts flights by mover name and listens to the steps and
 * the end that they announce. Both kinds of event go into one list, so their order and number are
 * checked together.
 */
#include "economy/flights/currency_movers.h"
#include "shell/components/currencies.h"
#include "shell/services/economy_services.h"
#include "support/scene_test.h"

namespace zidu {
namespace {

using CurrencyFlightTest = SceneTest;

TEST_F(CurrencyFlightTest, CoinsCountUpFromTheOldBalanceAndStarsPlayOneFlight) {
    Load(R"(
        CoinMover {
            objectName: "coins"; currencyName: "fuel"; moverName: "tank"
            Repeater {
                model: 5
                FeedbackPlayer { required property int index; HoldStep { duration: 0.1 + index / 10 } }
            }
        }
        StarMover {
            currencyName: "gem"; moverName: "stars"
            FeedbackPlayer { objectName: "one"; HoldStep { duration: 0.1 } }
            FeedbackPlayer { objectName: "two"; HoldStep { duration: 0.1 } }
        })");
    const Owner listener;
    std::vector<double> heard;
    ui().OnAny<EconomyCurrencyChangeStep>(
        listener, [&](const EconomyCurrencyChangeStep& step) { heard.push_back(step.value); });
    ui().OnAny<EconomyCurrencyChangedFinished>(listener,
                                               [&](const EconomyCurrencyChangedFinished& end) {
                                                   heard.push_back(static_cast<double>(end.value));
                                               });
    int completions = 0;
    // Three flights are asked for, but "nobody" names no mover in the scene, so two completions
    // are expected.
    const FlightCallbacks callbacks{[&] { ++completions; }, nullptr};

    EconomyCurrencyViewManager::ShowCurrency("nobody", 50, 100, callbacks);
    EconomyCurrencyViewManager::ShowCurrency("tank", 50, 100, callbacks);
    simulation.Wait(1s);
    EXPECT_EQ(Named<CoinMover>("coins").currencyText(), "+50");
    // The gain of 50 is split over five players, 10 each, after the old balance of 50. The
    // exchange empties the list for the next flight.
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<double>{50, 60, 70, 80, 90, 100}));

    EconomyCurrencyViewManager::ShowCurrency("stars", 2, 0, callbacks);
    EXPECT_FALSE(Named<FeedbackPlayer>("one").playing());
    EXPECT_TRUE(Named<FeedbackPlayer>("two").playing());
    EconomyServices::CurrencyService().SetCurrencyBalance("gem", 7);
    simulation.Wait(1s);
    // The balance became 7 during the flight, and the end reports that and not the 0 passed in.
    EXPECT_EQ(heard, std::vector<double>{7});
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace zidu
