#pragma once

#include <string>

#include "platform/engine/owner.h"
#include "shell/contexts.h"

namespace zidu {

// The codes of the room events. The payload is an emote's address, or a phrase's translation id.
namespace RoomServerEventKeys {
inline constexpr int SendEmote = 1;
inline constexpr int SendChat = 2;
}  // namespace RoomServerEventKeys

// One entity for each event received. Its key is whatever the sender chose to write.
struct SentEmote : CoreComponent<AnyAdded, DestroyAtCleanup> {
    int senderActorNumber = 0;
    std::string emoteKey;
};
struct SentChat : CoreComponent<AnyAdded, DestroyAtCleanup> {
    int senderActorNumber = 0;
    std::string chatKey;
};

// Carries phrases and emotes between the players of a room. The sender gets its own back.
class ChatService : public Singleton<ChatService>, private Owner, private WorldAccess {
public:
    static constexpr auto defaultChat = "chat.chat0";
    static constexpr auto defaultEmote = "emotes/emote1";

    ChatService();

    // `key` when it is that of a phrase or an emote of the catalog, and otherwise the default.
    static std::string PhraseToShow(const std::string& key);
    static std::string EmoteToShow(const std::string& key);

    bool CanSendChatOrEmoteEvent() const;
    void SendEmoteOnRoomServer(const std::string& key) {
        Send(RoomServerEventKeys::SendEmote, key);
    }
    void SendChatOnRoomServer(const std::string& key) { Send(RoomServerEventKeys::SendChat, key); }

private:
    void Send(int code, const std::string& key);
    void OnEvent(int code, const std::string& key, int sender);
};

}  // namespace zidu
