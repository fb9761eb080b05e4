/*
 * Offers the rating form and carries out the player's answer. Each answer is stored under one
 * preference key before the form closes, and ShowRateForm reads it back to decide whether to ask
 * again.
 */
#include "services/rating/dovrek_rate_us_script.h"

#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "services/market/market_intent.h"
#include "shell/config/package_config.h"
#include "shell/services/tooltip_service.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// These outcomes are stored in the preferences. Changing the text of one of the next two would
// make values stored earlier count as rated.
constexpr std::string_view kRated = "rate";
constexpr std::string_view kGaveFeedback = "googleForm";
constexpr std::string_view kClosed = "backClicked";

void CloseForm() { Navigation::instance().Send(kBackButton); }

void CloseFormAfterLink(bool opened) {
    // The form is closed first, and the warning is then shown over what lies beneath it.
    CloseForm();
    if (!opened) {
        Service<IGFTooltipService>().ShowTextTooltip(
            Localization::instance().Text("rating.linkFailed"), GFTooltipType::TextWarningSimple);
    }
}

}  // namespace

// The address is required: parsing throws when the key is missing.
struct RateUsConfig {
    std::string googleFormAddress;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(RateUsConfig, googleFormAddress)
};

DovrekRateUsScript::DovrekRateUsScript(std::shared_ptr<UrlOpener> opener)
    : opener_(std::move(opener)),
      googleFormAddress_(PackageConfigSO::Load<RateUsConfig>("RateUsConfig").googleFormAddress) {}

// Asks again after feedback or a plain close, and stops once the player has chosen to rate.
void DovrekRateUsScript::ShowRateForm() {
    if (!IsAlreadyRateUs()) {
        // The return to the main menu, later in this frame, closes every popup.
        After(Seconds::zero(), [] { SendSignal(Signals::ShowRateUs); });
    }
}

bool DovrekRateUsScript::IsAlreadyRateUs() const {
    const std::string outcome = preferences_.GetString(ratePrefsKey);
    // Nothing stored, "googleForm" and "backClicked" all give false; "rate" gives true, as does
    // any other text.
    return !outcome.empty() && outcome != kGaveFeedback && outcome != kClosed;
}

void DovrekRateUsScript::RateUs() {
    // Stored before the link is tried, so the answer stands whether or not the store opens.
    preferences_.SetString(ratePrefsKey, kRated);
    CloseFormAfterLink(MarketIntentFactory::GetMarketIntent().Rate());
}

void DovrekRateUsScript::OpenGoogleForm() {
    preferences_.SetString(ratePrefsKey, kGaveFeedback);
    CloseFormAfterLink(opener_->Open(googleFormAddress_));
}

// No link is involved here, so the form closes without a possible warning.
void DovrekRateUsScript::BackClicked() {
    preferences_.SetString(ratePrefsKey, kClosed);
    CloseForm();
}

}  // namespace zidu
