/*
 * Turns a press on the felt into a second click on the lifted card. The presence of
 * EnableSelectableArea arms the view, and one press uses that up until the component is added
 * again.
 */
#include "table/cards/selectable_area_view.h"

#include "platform/devices/haptics_player.h"
#include "shell/components/cards.h"
#include "shell/components/chat.h"
#include "table/cards/card_view_script.h"

namespace zidu {

void SelectableAreaView::CreateAnyView() {
    armed_ = false;
    game().OnAny<EnableSelectableArea>(*this, [this] { armed_ = true; });
    // A removal may leave another such component behind, so the world is asked again.
    game().OnAnyRemoved<EnableSelectableArea>(
        *this, [this] { armed_ = game().Has<EnableSelectableArea>(); });
}

// A Qt Quick item receives no mouse presses until it accepts a button.
void SelectableAreaView::OnCreate() { setAcceptedMouseButtons(Qt::LeftButton); }

void SelectableAreaView::mousePressEvent(QMouseEvent* /*event*/) {
    Guard([this] {
        // The chat is tested first, so a press while it is open does not disarm the area.
        if (!core().Has<ChatViewShow>() && std::exchange(armed_, false)) {
            Confirm();
        }
    });
}

void SelectableAreaView::Confirm() {
    const auto* lifted = game().Find<EnableSelectableArea>();
    const GameEntity card =
        lifted != nullptr ? game().EntityWith<&CardId::value>(lifted->value) : GameEntity{};
    // The card may have been lifted in an earlier turn, and be gone or illegal by now.
    if (card.Has<HandState, EnableCardHitArea>() && IsOwnCard(card)) {
        using enum ClickedCardKind;
        // A normal card becomes scaled, and one in any other state becomes selected.
        card.Replace<CardClickState>(card.Get<CardClickState>().value == normal ? scaled
                                                                                : selected);
        HapticsPlayer::instance().PlayLightImpact();
    }
}

}  // namespace zidu
