/*
 * Offers the rating form on the return to the main menu when the number of games played is a
 * multiple of five; the rating service decides whether it really appears.
 */
#include "services/services_features.h"
#include "shell/components/match.h"
#include "shell/components/statistics.h"
#include "shell/services/rate_us_service.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

constexpr int kGamesBetweenPrompts = 5;

struct ShowRateUsSystem : ReactiveSystem<Added<MoveToMainMenuAfterGame>> {
    bool Filter(Entity) { return core.Has<TotalGames>(); }
    void Execute(Batch) {
        core.Clear<MoveToMainMenuAfterGame>();
        // True at 0, 5 and 10 games, for example.
        if (core.Get<TotalGames>().value % kGamesBetweenPrompts == 0) {
            Service<IZiduRateUs>().ShowRateForm();
        }
    }
};

}  // namespace

Feature RateUsFeature() { return Feature::Of<ShowRateUsSystem>(); }

}  // namespace zidu
