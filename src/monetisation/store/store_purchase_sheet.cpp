/*
 * Shows the purchase manager's current question to the player and hands the answer back. Both
 * views listen to `questionChanged`: the opener only signals the sheet to show, while the sheet
 * copies the question into its properties first. Confirm and Cancel merely answer the manager;
 * hiding follows from a later change that finds no question.
 */
#include "monetisation/store/store_purchase_sheet.h"

#include "monetisation/store/purchase_manager.h"
#include "platform/engine/assets.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// The picture of a product that is not a pack, among its catalog properties.
constexpr std::string_view kPictureProperty = "icon";

QString GroupedDigits(std::int64_t number) {
    return QString::fromStdString(NumberFormatter::GroupDigits(number));
}

}  // namespace

void StorePurchaseOpener::OnCreate() {
    if (auto* manager = PurchaseManager::TryInstance(engine())) {
        // A change also comes when a question ends, so the handler checks that one is still being
        // asked.
        manager->questionChanged.Subscribe(*this, [this, manager] {
            Guard([this, manager] {
                if (active() && manager->question()) {
                    SendSignal(Signals::ShowStorePurchase);
                }
            });
        });
    }
}

void StorePurchaseSheet::OnCreate() {
    if (auto* manager = PurchaseManager::TryInstance(engine())) {
        manager->questionChanged.Subscribe(*this, [this] { Guard([this] { Show(); }); });
        // The subscription tells only of later changes, so the question that is already open is
        // read here.
        Read();
    }
}

void StorePurchaseSheet::Show() {
    // Read runs first, so the properties are filled before the sheet is told to show.
    SendSignal(Read() ? Signals::ShowStorePurchase : Signals::HideStorePurchase);
}

// Sets all properties for each question, with empty text where there is nothing to show, so that
// nothing of the previous product stays on the sheet.
bool StorePurchaseSheet::Read() {
    const auto& question = PurchaseManager::instance(engine()).question();
    if (!question) {
        return false;
    }
    const std::string& id = question->productId;
    set_productId(QString::fromStdString(id));
    const ProductDesc* row = FindPrice(PurchaseManager::instance(engine()).CachedPrices(), id);
    set_price(row != nullptr ? GroupedDigits(row->price) : QString());
    // A product with a name of its own, such as a pass, is shown by it; a pack by what it pays.
    const auto* product =
        EconomyServices::TransactionService().GetTransaction<economy::IAPTransaction>(id);
    const bool named = product != nullptr && !product->displayName.empty();
    set_productName(named ? QString::fromStdString(product->displayName) : QString());
    // Anything that does not start with "gem" counts as "coin", and the length of this word is
    // what is cut off the id below: "gem2" gives step "2" and the art "shop/gems_2".
    set_currency(id.starts_with("gem") ? "gem" : "coin");
    // The packs' art is numbered as their products are: "coin3" is "shop/coins_3".
    const std::string step = id.substr(currency().size());
    const std::string art = fmt::format("shop/{}s_{}", currency().toStdString(), step);
    QString picture = Assets::HasPicture(art) ? QString::fromStdString(art) : QString();
    // Comes after the pack art so that a named product's own picture wins over it.
    if (named && product->HasStaticProperty(kPictureProperty)) {
        picture = QString::fromStdString(product->GetStaticProperty(kPictureProperty).AsString());
    }
    set_picture(picture);
    // Only the first payout is shown, though a product may list more.
    set_amount(product != nullptr && !product->payout.empty()
                   ? GroupedDigits(product->payout.front().amount)
                   : QString());
    return true;
}

void StorePurchaseSheet::Confirm() {
    Guard([this] { PurchaseManager::instance(engine()).Answer(true); });
}

void StorePurchaseSheet::Cancel() {
    Guard([this] { PurchaseManager::instance(engine()).Answer(false); });
}

}  // namespace zidu
