/*
 * Sends phrases and emotes as room events and turns received events into entities for the views to
 * show. Keys are stored as they arrive; PhraseToShow and EmoteToShow check them against the
 * catalog only when they are needed.
 */
#include "table/chat/chat_service.h"

#include "platform/rooms/room_client.h"
#include "shell/catalog_keys.h"
#include "shell/components/chat.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

using namespace CatalogKeys::StaticProperties;

// Matches on a static property's value rather than on the item's id. Items without the property
// are skipped before it is read.
bool CatalogHas(std::string_view property, const std::string& value) {
    const auto items =
        EconomyServices::InventoryService().GetItems<economy::InventoryItemDefinition>();
    return std::ranges::any_of(items, [&](const economy::CatalogItem* item) {
        return item->HasStaticProperty(property) &&
               item->GetStaticProperty(property).AsString() == value;
    });
}

}  // namespace

ChatService::ChatService() {
    RoomClient::instance().onRoomEvent.Subscribe(
        *this,
        [this](int code, const std::string& key, int sender) { OnEvent(code, key, sender); });
}

std::string ChatService::PhraseToShow(const std::string& key) {
    return CatalogHas(LocalizationKey, key) ? key : defaultChat;
}

std::string ChatService::EmoteToShow(const std::string& key) {
    return CatalogHas(EmoteAnimation, key) ? key : defaultEmote;
}

bool ChatService::CanSendChatOrEmoteEvent() const { return !core.Has<ChatOrEmoteShowing>(); }

void ChatService::Send(int code, const std::string& key) {
    RoomClient& client = RoomClient::instance();
    // A message is dropped without notice while ChatOrEmoteShowing is present, when its key is
    // empty, or outside a room. Nothing is queued.
    if (CanSendChatOrEmoteEvent() && !key.empty() && client.CurrentRoom() != nullptr) {
        client.RaiseEvent(code, key);
    }
}

// Events with other codes are ignored, as the room may carry more than chat.
void ChatService::OnEvent(int code, const std::string& key, int sender) {
    if (code == RoomServerEventKeys::SendEmote) {
        core.Create<SentEmote>(sender, key);
    } else if (code == RoomServerEventKeys::SendChat) {
        core.Create<SentChat>(sender, key);
    }
}

}  // namespace zidu
