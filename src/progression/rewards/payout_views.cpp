/*
 * Fills the views of single payouts with picture and amount, and plays their show and claim. Init
 * stores the payout, which the currency test, the amount text and later the animations read. The
 * coin and floating views also pass a currency gain on to the currency display.
 */
#include "progression/rewards/payout_views.h"

#include "economy/catalog/catalog_items.h"
#include "economy/flights/currency_view_manager.h"
#include "shell/components/currencies.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

QString Sprite(const economy::Exchange& payout, std::string_view spriteKey) {
    return QString::fromStdString(
        payout.tradableDefinition->GetStaticProperty(spriteKey).AsString());
}

}  // namespace

void PayoutView::Init(const economy::Exchange& payout, std::string_view spriteKey) {
    // Stored first, because Times and Currency below read it.
    payout_ = payout;
    set_text(Times());
    const std::string_view kind = KindOf(*payout.tradableDefinition);
    // Being a currency outranks the tag, and an item without a tag becomes "Item".
    set_kind(Currency() != nullptr ? "Currency" : kind.empty() ? "Item" : QString::fromUtf8(kind));
    // These two are not drawn, so no sprite key names them.
    if (kind == CatalogKeys::Tag::Emote) {
        spriteKey = CatalogKeys::StaticProperties::EmoteAnimation;
    } else if (kind == CatalogKeys::Tag::Chat) {
        spriteKey = CatalogKeys::StaticProperties::LocalizationKey;
    }
    if (payout.tradableDefinition->HasStaticProperty(spriteKey)) {
        set_image(Sprite(payout, spriteKey));
    }
}

void CoinPayoutView::PlayClaim() {
    PayoutView::PlayClaim();
    EconomyCurrencyViewManager::ShowCurrencyFrom(*this, payout_.tradableDefinition->key,
                                                 payout_.amount);
}

void VipPayoutView::Init(const economy::Exchange& payout, std::string_view spriteKey) {
    // The base Init overwrites the text with the amount, so the layout's own is kept aside and put
    // back.
    const QString own = text();
    PayoutView::Init(payout, spriteKey);
    set_text(own);
}

void FloatingRewardPayoutView::Init(const economy::Exchange& ex, std::string_view spriteKey) {
    // The sprite comes first: if it throws, neither payout nor text has been set.
    set_image(Sprite(ex, spriteKey));
    payout_ = ex;
    set_text(Currency() != nullptr ? QString::fromStdString(NumberFormatter::GroupDigits(ex.amount))
                                   : Times());
}

Task FloatingRewardPayoutView::PlayShow() {
    co_await showFeedbackPlayer()->PlayAndWait();
    // The event carries the balance as it stands after the animation, not the payout's amount.
    if (const economy::Currency* currency = Currency()) {
        ui().Create<EconomyCurrencyChangedFinished>(
            currency->key, EconomyServices::CurrencyService().GetCurrencyBalance(*currency));
    }
}

}  // namespace zidu
