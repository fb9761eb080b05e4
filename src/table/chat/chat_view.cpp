/*
 * Shows received phrases and emotes in the bubble of one screen slot. Each view hears each message
 * and keeps those whose sender is the player now in its slot. The local player's bubble also holds
 * ChatOrEmoteShowing while it plays, which blocks sending and makes all these views turn messages
 * away.
 */
#include "table/chat/chat_view.h"

#include "platform/rooms/room_client.h"
#include "shell/components/chat.h"
#include "table/chat/chat_service.h"
#include "table/seats/spot.h"

namespace zidu {

void ChatView::OnCreate() {
    core().OnAny<SentChat>(*this, [this](const SentChat& sent) {
        if (Accepts(sent.senderActorNumber)) {
            Run(Show(ChatService::PhraseToShow(sent.chatKey), ""));
        }
    });
    core().OnAny<SentEmote>(*this, [this](const SentEmote& sent) {
        if (Accepts(sent.senderActorNumber)) {
            Run(Show("", ChatService::EmoteToShow(sent.emoteKey)));
        }
    });
}

// Slots count from 1, spots from 0.
void ChatView::OnStart() { set_seat(&SpotAt(slot() - 1)); }

std::optional<int> ChatView::PlayerActorNumber() const {
    const RoomClient& client = RoomClient::instance();
    if (client.CurrentRoom() == nullptr) {
        return std::nullopt;
    }
    if (IsOwn()) {
        return client.LocalPlayer().actorNumber;
    }
    const std::string& userId = SpotAt(slot() - 1).userId;
    for (const RoomPlayer& member : client.CurrentRoom()->players) {
        // An empty user id must match nobody, or a seat without one could take on a member whose
        // id is also empty.
        if (!userId.empty() && member.userId == userId) {
            return member.actorNumber;
        }
    }
    return std::nullopt;
}

bool ChatView::Accepts(int sender) const {
    // An empty optional never equals a number, so a slot with no known player accepts nothing.
    return isVisible() && !core().Has<ChatOrEmoteShowing>() && PlayerActorNumber() == sender;
}

// The bubble takes its time whether or not the emote could be loaded, so the flag always clears.
Task ChatView::Show(std::string phrase, std::string emote) {
    // Both are set each time, so the unused one, passed as an empty string, wipes what the last
    // message left.
    set_phrase(QString::fromStdString(phrase));
    set_emote(QString::fromStdString(emote));
    if (!IsOwn()) {
        feel()->Play();
        co_return;
    }
    const CoreEntity showing = core().Raise<ChatOrEmoteShowing>();
    co_await feel()->PlayAndWait();
    showing.Destroy();
}

}  // namespace zidu
