// The clan's chat as message entities: its history, what arrives live, and what the player sends.

#include <algorithm>

#include "shell/services/accounts.h"
#include "shell/services/bad_word_manager.h"
#include "shell/services/clans.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"

namespace zidu {
namespace {

using namespace clan;

IClans& Clans() { return Service<IClans>(); }

std::string JoinedChannelId(CoreContext& core) {
    const JoinedChatClan* joined = core.Find<JoinedChatClan>();
    return joined ? joined->value.id : std::string();
}

// Whether a message of this id is in the chat already. The socket is in the channel before its
// history is read, so a message written in between, such as the notice of the player's own
// joining, comes both live and listed; a second join of the channel lists the history again.
bool Known(CoreContext& core, const std::string& messageId) {
    return !messageId.empty() &&
           std::ranges::any_of(core.With<ClanMessage, BackendMessageId>(), [&](CoreEntity known) {
               return known.Get<BackendMessageId>().value == messageId;
           });
}

// One entity per message, listed or live; its sender's profile follows when the server gives it.
void CreateMessage(CoreContext& core, const api::ChannelMessage& message) {
    static std::uint64_t arrivals = 0;
    const ReceivedMessage read = ReadMessage(message);
    if (Known(core, read.messageId)) {
        return;
    }
    const CoreEntity entity = core.Create<ClanMessage>()
                                  .Add<ClanMessageArrival>(++arrivals)
                                  .Add<BackendSenderId>(read.senderId)
                                  .Add<ClanMessageDate>(read.createTime)
                                  .Add<BackendMessageId>(read.messageId)
                                  .Add<BackendChannelId>(read.channelId)
                                  .Add<BackendUsername>(read.userName)
                                  .Add<ClanMessageContent>(read.content);
    if (read.senderId.empty()) {
        return;
    }
    Engine::Current().detached.Run([](CoreEntity entity, std::string senderId) -> Task {
        BackendOutcome<std::optional<std::string>> avatarUrl;
        co_await Service<IAccounts>().AvatarUrl(std::move(senderId), avatarUrl);
        if (!avatarUrl) {
            Log::Info("The sender's avatar could not be read: {}", avatarUrl.error->message);
        } else if (!entity) {
            Log::Info("The message is gone, possibly with the clan left");
        } else {
            entity.Replace<BackendAvatar>(avatarUrl.value.value_or(""));
        }
    }(entity, read.senderId));
}

struct RequestListChannelMessagesSystem : ReactiveSystem<Added<JoinedChatClan>> {
    void Execute(Batch) {
        core.Create<RequestListChannelMessages>(core.Get<JoinedChatClan>().value.groupId);
    }
};

struct ListChannelMessagesSystem : ReactiveSystem<Added<RequestListChannelMessages>> {
    void Execute(Entity) {
        engine.detached.Run([](CoreContext* world, std::string channelId) -> Task {
            BackendOutcome<std::vector<api::ChannelMessage>> listed;
            co_await Clans().History(channelId, listed);
            if (Answered(listed, "ListChannelMessages")) {
                world->Create<ResultListChannelMessages>(channelId, std::move(listed.value));
            }
        }(&core, JoinedChannelId(core)));
    }
};

struct ResultListChannelMessagesSystem : ReactiveSystem<Added<ResultListChannelMessages>> {
    void Execute(Entity result) {
        const auto& listed = result.Get<ResultListChannelMessages>();
        // History that comes back after the player left belongs to no chat on screen.
        if (!core.Has<MyClan>() || listed.channelId != JoinedChannelId(core)) {
            return;
        }
        for (auto message = listed.messages.rbegin(); message != listed.messages.rend();
             ++message) {
            CreateMessage(core, *message);
        }
    }
};

struct SendClanMessage : ReactiveSystem<Added<RequestSendMessage>> {
    bool Filter(Entity) { return core.Has<MyClan>(); }
    // The message goes to the joined channel, whichever clan it was written for.
    void Execute(Entity outgoing) {
        engine.detached.Run([](std::string channelId, std::string content) -> Task {
            BackendOutcome<api::SentMessage> sent;
            co_await Clans().Say(std::move(channelId), std::move(content), sent);
            if (Answered(sent, "Say")) {
                Log::Info("{}", api::Encode(sent.value));
            }
        }(JoinedChannelId(core), outgoing.Get<ClanMessageContent>().value.message));
    }
};

struct ReceiveClanMessage : ReactiveSystem<Added<BackendReceivedChannelMessage>> {
    // The socket carries every channel that it joined; only the clan's is the clan chat.
    bool Filter(Entity entity) {
        return core.Has<MyClan>() && !JoinedChannelId(core).empty() &&
               entity.Get<BackendReceivedChannelMessage>().value.channelId == JoinedChannelId(core);
    }
    void Execute(Entity entity) {
        CreateMessage(core, entity.Get<BackendReceivedChannelMessage>().value);
    }
};

}  // namespace

Feature ClanChatFeature() {
    return Feature::Of<RequestListChannelMessagesSystem, ListChannelMessagesSystem,
                       ResultListChannelMessagesSystem, SendClanMessage, ReceiveClanMessage>();
}

namespace {

struct DetectReceiveTextClanMessage : ReactiveSystem<Added<ClanMessageContent>> {
    bool Filter(Entity entity) {
        return entity.Get<ClanMessageContent>().value.type ==
                   static_cast<int>(ClanMessageType::ChatMessage) &&
               !entity.Has<ClanTextMessage>();
    }
    void Execute(Entity entity) {
        if (const auto text = ChatText(entity.Get<ClanMessageContent>().value.message)) {
            entity.Replace<ClanTextMessage>(
                EscapeRichText(QString::fromStdString(*text)).toStdString());
        } else {
            Log::Info("A clan message without text is skipped");
        }
    }
};

struct DetectMyClanMessageSystem : ReactiveSystem<Added<ClanMessage>> {
    bool Filter(Entity entity) { return entity.Has<BackendSenderId>(); }
    void Execute(Entity entity) {
        if (entity.Get<BackendSenderId>().value == Service<IAccounts>().PlayerId()) {
            entity.Raise<MyClanMessage>();
        }
    }
};

// The sender's role, for the notices that show it: promotions, demotions and join requests.
void CopySenderState(CoreContext& core, const CoreEntity& message) {
    const std::string& sender = message.Get<BackendSenderId>().value;
    for (const CoreEntity member : core.With<MyClanMember, ClanMember, BackendUser, State>()) {
        if (MemberUserId(member) == sender) {
            message.Replace<State>(member.Get<State>().value);
            return;
        }
    }
}

bool IsKind(const CoreEntity& message, std::initializer_list<ClanMessageType> kinds) {
    const int type = message.Get<ClanMessageContent>().value.type;
    return std::ranges::any_of(kinds, [&](ClanMessageType kind) { return type == int(kind); });
}

struct DetectStateMessageSystem : ReactiveSystem<Added<ClanMessageContent>> {
    bool Filter(Entity entity) {
        return entity.Has<BackendSenderId>() &&
               IsKind(entity, {ClanMessageType::PromotedInGroup, ClanMessageType::DemotedInGroup,
                               ClanMessageType::RequestJoinClan});
    }
    void Execute(Entity message) { CopySenderState(core, message); }
};

// Requests listed before the members, or waiting while a member's role changes, are classified
// again, so that an accepted one no longer reads as a request.
struct ReclassifyJoinRequestsSystem : ReactiveSystem<Added<State>> {
    bool Filter(Entity entity) { return entity.Has<ClanMember>() && entity.Has<MyClanMember>(); }
    void Execute(Batch) {
        for (const CoreEntity message :
             core.With<ClanMessage, ClanMessageContent, BackendSenderId>()) {
            if (IsKind(message, {ClanMessageType::RequestJoinClan})) {
                CopySenderState(core, message);
            }
        }
    }
};

struct DetectBadWordClanMessage : ReactiveSystem<Added<ClanTextMessage>> {
    // Its own marking replaces the text, which must not be marked again.
    bool Filter(Entity entity) { return !entity.Has<BadWord>(); }
    void Execute(Entity entity) {
        const auto& filter = Service<IZiduBadWordManager>();
        const QString text = QString::fromStdString(entity.Get<ClanTextMessage>().value);
        if (filter.IsBadWord(text)) {
            entity.Replace<ClanTextMessage>(MarkBadWords(filter, text).toStdString());
            entity.Raise<BadWord>();
        }
    }
};

struct RequestRemoveClanMessageSystem : ReactiveSystem<Added<RequestRemoveClanMessage>> {
    void Execute(Entity entity) {
        engine.detached.Run(
            [](CoreEntity entity, std::string channelId, std::string messageId) -> Task {
                BackendOutcome<api::Nothing> removed;
                co_await Clans().Unsay(std::move(channelId), std::move(messageId), removed);
                if (Answered(removed, "RemoveChatMessageAsync") && entity) {
                    entity.Raise<LegacyDestroyed>();
                }
            }(entity, entity.Get<BackendChannelId>().value, entity.Get<BackendMessageId>().value));
    }
};

// Kinds that the chat has no view for: said once, when the message comes. Kinds past the list say
// nothing.
struct ReportUnsupportedClanMessageSystem : ReactiveSystem<Added<ClanMessage>> {
    bool Filter(Entity entity) { return entity.Has<ClanMessageContent>(); }
    void Execute(Entity message) {
        static constexpr std::pair<ClanMessageType, std::string_view> kUnsupported[] = {
            {ClanMessageType::ChatUpdate, "ChatUpdate"},
            {ClanMessageType::ChatRemove, "ChatRemove"},
            {ClanMessageType::BannedInGroup, "BannedInGroup"}};
        for (const auto& [kind, name] : kUnsupported) {
            if (IsKind(message, {kind})) {
                Log::Warning("Unsupported clan message type: {}", name);
            }
        }
    }
};

struct DestroyClanMessageWithLeaveSystem : ReactiveSystem<Removed<MyClan>> {
    void Execute(Batch) {
        for (const CoreEntity message : core.With<ClanMessage>()) {
            message.Raise<LegacyDestroyed>();
        }
        for (const CoreEntity message : core.With<MyClanMessage>()) {
            message.Raise<LegacyDestroyed>();
        }
    }
};

}  // namespace

Feature ClanMessagesFeature() {
    return Feature::Of<DetectReceiveTextClanMessage, DetectMyClanMessageSystem,
                       DetectStateMessageSystem, ReclassifyJoinRequestsSystem,
                       DetectBadWordClanMessage, RequestRemoveClanMessageSystem,
                       ReportUnsupportedClanMessageSystem, DestroyClanMessageWithLeaveSystem>();
}

}  // namespace zidu
