/*
 * Opens the shop, places purchase orders and submits the profile form. A submit first puts on the
 * suggested avatar and frame, then checks the nickname and colours its field, and finally asks for
 * the avatar's URL to be updated.
 */
#include "app/input/input_service.h"
#include "economy/catalog/catalog_items.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// In UTF-16 code units.
constexpr int kShortestNickname = 3;
constexpr int kLongestNickname = 12;

template <class Suggestion>
void WearOnce(CoreContext& core, std::string_view kind) {
    // The suggestion is used before it is cleared, as the pointer refers to the component that
    // Clear removes. Once cleared, a second submit does not equip it again.
    if (const auto* suggestion = core.Find<Suggestion>()) {
        EquipAlone(CatalogEntity(suggestion->value), kind);
        core.Clear<Suggestion>();
    }
}

void Paint(QQuickItem& field, Qt::GlobalColor color) {
    field.setProperty("textColor", QColor(color));
}

}  // namespace

void InputService::ToolBarShopBtn() {
    Guard([&] {
        SendSignal(Signals::ShowShop);
        core().Raise<GoToShopAfterNotEnoughCurrency>();
    });
}

void InputService::NotEnoughMoney_GoToShop() { ToolBarShopBtn(); }

void InputService::OnClickBuyItem() {
    Guard([&] { core().Holder<ItemDetailForBuy>().Raise<BuyItemOrder>(); });
}

bool InputService::OnClickProfileSubmit(QQuickItem* input) {
    return Guard([&] {
        WearOnce<SuggestedAvatar>(core(), CatalogKeys::Tag::Avatar);
        WearOnce<SuggestedFrame>(core(), CatalogKeys::Tag::Frame);

        const QString name = input->property("text").toString();
        const bool fits = name.size() >= kShortestNickname && name.size() <= kLongestNickname;
        // A flash left from an accepted name would otherwise turn the new colour black before its
        // time. A refused name has no timer and stays red.
        nicknameFlash_.Stop();
        Paint(*input, fits ? Qt::green : Qt::red);
        if (fits) {
            core().Replace<NickName>(name.toStdString());
            // The field may be destroyed within that second, so it is held weakly.
            nicknameFlash_ = After(1s, [field = QPointer(input)] {
                if (field) {
                    Paint(*field, Qt::black);
                }
            });
        }
        // Done for a refused nickname too, since the avatar and frame have been applied by then.
        core().Create<UpdateAvatarURL>();
        return fits;
    });
}

}  // namespace zidu
