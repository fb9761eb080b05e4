/*
 * Turns the chosen star into what the rating form shows, and passes the player's answer on to
 * ZiduRateUsScript.
 */
#include "services/rating/rate_us_score_view.h"

#include "services/rating/zidu_rate_us_script.h"

namespace zidu {
namespace {

constexpr int kStars = 5;
constexpr int kLeastHighRate = 3;

}  // namespace

void RateUsScoreView::Reset() {
    SetScore(-1);
    set_awaitsAnswer(true);
}

void RateUsScoreView::SetScore(int n) {
    // Index 2 lights three stars and counts as high, index 4 lights all five and leads to the
    // store, and -1 lights none.
    set_stars(std::clamp(n + 1, 0, kStars));
    set_highRate(stars() >= kLeastHighRate);
    set_leadsToStore(stars() == kStars);
}

void RateUsScoreView::RateUs() { Answer(&ZiduRateUsScript::RateUs); }

void RateUsScoreView::OpenFeedbackForm() { Answer(&ZiduRateUsScript::OpenFeedbackForm); }

void RateUsScoreView::BackClicked() { Answer(&ZiduRateUsScript::BackClicked); }

void RateUsScoreView::Answer(void (ZiduRateUsScript::*handler)()) {
    Guard([&] {
        // Cleared first, because the handler presses the back button, which would otherwise count
        // as another answer.
        set_awaitsAnswer(false);
        (ZiduRateUsScript::instance().*handler)();
    });
}

}  // namespace zidu
