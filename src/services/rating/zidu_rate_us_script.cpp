/*
 * Keeps the player's last answer to the rating form under one preference key and uses it to decide
 * whether to ask again. Each answer is stored, its link is opened if it has one, and the form is
 * then closed through the back button.
 */
#include "services/rating/zidu_rate_us_script.h"

#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "services/market/market_intent.h"
#include "shell/config/package_config.h"
#include "shell/services/tooltip_service.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

constexpr std::string_view kRated = "rate";
constexpr std::string_view kGaveFeedback = "googleForm";
constexpr std::string_view kClosed = "backClicked";

void CloseForm() { Navigation::instance().Send(kBackButton); }

// The link has already been tried by now, as `opened` is its result. The tooltip comes after the
// closing, since the tooltip service hides its tooltip when a view is shown.
void CloseFormAfterLink(bool opened) {
    CloseForm();
    if (!opened) {
        Service<ITooltipService>().ShowTextTooltip(
            Localization::instance().Text("rating.linkFailed"), TooltipType::TextWarningSimple);
    }
}

}  // namespace

struct RateUsConfig {
    std::string feedbackFormAddress;
};

// The configuration file keeps the key under which it was first written.
void from_json(const nlohmann::json& json, RateUsConfig& config) {
    // at() throws when the key is missing, rather than leaving the address empty.
    json.at("googleFormAddress").get_to(config.feedbackFormAddress);
}

ZiduRateUsScript::ZiduRateUsScript(std::shared_ptr<UrlOpener> opener)
    : opener_(std::move(opener)),
      feedbackFormAddress_(ConfigAssets::Load<RateUsConfig>("RateUsConfig").feedbackFormAddress) {}

void ZiduRateUsScript::ShowRateForm() {
    if (!IsAlreadyRateUs()) {
        // The return to the main menu, later in this frame, closes every popup.
        After(Seconds::zero(), [] { SendSignal(Signals::ShowRateUs); });
    }
}

bool ZiduRateUsScript::IsAlreadyRateUs() const {
    const std::string outcome = preferences_.GetString(ratePrefsKey);
    // After "rate" the form stays away; after "googleForm" or "backClicked", or with no answer
    // yet, it is offered again.
    return !outcome.empty() && outcome != kGaveFeedback && outcome != kClosed;
}

void ZiduRateUsScript::RateUs() {
    preferences_.SetString(ratePrefsKey, kRated);
    CloseFormAfterLink(MarketIntentFactory::GetMarketIntent().Rate());
}

void ZiduRateUsScript::OpenFeedbackForm() {
    preferences_.SetString(ratePrefsKey, kGaveFeedback);
    CloseFormAfterLink(opener_->Open(feedbackFormAddress_));
}

void ZiduRateUsScript::BackClicked() {
    preferences_.SetString(ratePrefsKey, kClosed);
    CloseForm();
}

}  // namespace zidu
