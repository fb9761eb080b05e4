/*
 * Toggles the chat view: a tap closes an open one, but opens it only while no card is dragged and
 * the chat service permits sending.
 */
#include "app/input/input_service.h"
#include "shell/components/card_views.h"
#include "shell/components/chat.h"
#include "table/chat/chat_service.h"

namespace zidu {

void InputService::OnClickChat() {
    Guard([&] {
        core().SetFlag<ChatViewShow>(!core().Has<ChatViewShow>() && !game().Has<CardDragged>() &&
                                     ChatService::instance().CanSendChatOrEmoteEvent());
    });
}

}  // namespace zidu
