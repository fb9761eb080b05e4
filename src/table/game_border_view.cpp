#include "table/game_border_view.h"

#include "shell/components/catalog.h"
#include "shell/components/turns.h"
#include "shell/zidu_view_service.h"
#include "table/item_picture.h"

namespace zidu {

// The page is built as a match begins, and may be built in the middle of a resumed hand, long after
// the background was equipped: each shows what the worlds hold as it is made.
void GameBorderView::CreateAnyView() {
    set_ledSuit({});
    game().Follow<Zamine>(*this, [this](const Zamine& led) {
        constexpr std::array kPictures{"suits/heart", "suits/spades", "suits/diamonds",
                                       "suits/clubs"};
        const auto index = static_cast<size_t>(led.value);
        set_ledSuit(index < kPictures.size() ? kPictures[index] : "");
    });
}

void GameBorderView::OnCreate() {
    TableViews& table = ZiduViewService::instance().Table();
    table.deck = deck();
    table.cardTemplate = cardTemplate();

    const auto show = [this](CoreEntity entity) {
        const auto* item = entity.Find<GameCatalogItem>();
        if (item != nullptr && IsItemOf(item->key, kBackgrounds)) {
            set_background(ItemPicture(item->key, kBackgrounds));
        }
    };
    set_background(ItemPicture(kBackgrounds.defaultKey, kBackgrounds));
    for (const CoreEntity equipped : core().With<GameEquippedItem>()) {
        show(equipped);
    }
    core().OnAny<ChangeBackGround>(*this, show);
}

}  // namespace zidu
