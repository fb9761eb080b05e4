#include "table/game_border_view.h"

#include "shell/components/catalog.h"
#include "shell/components/turns.h"
#include "shell/zidu_view_service.h"
#include "table/item_picture.h"

namespace zidu {

void GameBorderView::CreateAnyView() {
    set_ledSuit({});
    game().OnAny<Zamine>(*this, [this](const Zamine& led) {
        constexpr std::array kPictures{"suits/heart", "suits/spades", "suits/diamonds",
                                       "suits/clubs"};
        const auto index = static_cast<size_t>(led.value);
        set_ledSuit(index < kPictures.size() ? kPictures[index] : "");
    });
}

void GameBorderView::OnCreate() {
    ZiduViewService& views = ZiduViewService::instance();
    views.deck = deck();
    views.cardTemplate = cardTemplate();

    set_background(ItemPicture(kBackgrounds.defaultKey, kBackgrounds));
    core().OnAny<ChangeBackGround>(*this, [this](CoreEntity entity) {
        const auto* item = entity.Find<GameCatalogItem>();
        if (item != nullptr && IsItemOf(item->key, kBackgrounds)) {
            set_background(ItemPicture(item->key, kBackgrounds));
        }
    });
}

}  // namespace zidu
