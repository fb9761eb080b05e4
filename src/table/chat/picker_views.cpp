/*
 * Ties the picker to ChatViewShow and sends what is tapped in it. Clearing the component is the
 * way to close it: the change makes the view send HideChat.
 */
#include "table/chat/picker_views.h"

#include "shell/components/chat.h"
#include "shell/ui_signals.h"
#include "table/chat/chat_service.h"

namespace zidu {

void SelectEmoteAndChatView::OnCreate() {
    // Asks for the present state instead of trusting which event fired, so one handler serves
    // both.
    const auto follow = [this] {
        SendSignal(core().Has<ChatViewShow>() ? Signals::ShowChat : Signals::HideChat);
    };
    core().OnAny<ChatViewShow>(*this, follow);
    core().OnAnyRemoved<ChatViewShow>(*this, follow);
}

void SelectEmoteAndChatView::OnHidden() {
    Guard([this] { core().Clear<ChatViewShow>(); });
}

void ChatInput::SendEmote() {
    Guard([this] {
        // Cleared first, so the picker closes even if the service drops the message.
        core().Clear<ChatViewShow>();
        ChatService::instance().SendEmoteOnRoomServer(emoteView()->emoteAddressKey().toStdString());
    });
}

void ChatInput::SendChat() {
    Guard([this] {
        core().Clear<ChatViewShow>();
        ChatService::instance().SendChatOnRoomServer(
            chatView()->chatLocalizationKey().toStdString());
    });
}

}  // namespace zidu
