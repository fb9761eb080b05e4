/*
 * Holds the rules that turn channel messages into chat entities and label text. ReadMessage and
 * ChatText take incoming content apart, and SendTextMessage builds the same {"message": text}
 * content for the way out. Text is escaped first, then marked, then styled: the later steps tell
 * our markers from a player's words only because escaping has already replaced each "<".
 */
#include "social/clans/clan_chat_rules.h"

#include "protocol/backend/json.h"
#include "shell/services/accounts.h"
#include "shell/zidu_app.h"

namespace zidu {

int MessageKind(std::string_view content, std::int64_t code) {
    try {
        const auto notice = api::DecodeText<api::NoticeContent>(content);
        // A type of -1 counts as no type. {"type": 5} with code 0 gives 5, while {"type": -1} with
        // code 0 gives 0.
        if (notice.type && *notice.type != -1) {
            return static_cast<int>(*notice.type);
        }
    } catch (const api::Malformed&) {
        // A player's words, or none: the message's code tells what it is.
    }
    return static_cast<int>(code);
}

ReceivedMessage ReadMessage(const api::ChannelMessage& message) {
    return {.messageId = message.messageId,
            .channelId = message.channelId,
            .senderId = message.senderId,
            .userName = message.username,
            .createTime = message.createTime,
            .content = {.type = MessageKind(message.content, message.code),
                        .message = message.content}};
}

std::optional<std::string> ChatText(const std::string& content) {
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object,
    // so it leaves by the same check as a bare number or an array.
    const auto parsed = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    const auto text = parsed.find("message");
    if (text == parsed.end() || !text->is_string()) {
        return std::nullopt;
    }
    return text->get<std::string>();
}

QString EscapeRichText(const QString& text) { return text.toHtmlEscaped(); }

QString MarkBadWords(const IZiduBadWordManager& filter, const QString& escaped) {
    // With replace false the words stay readable between the markers, and with no sources named
    // the filter uses all of its lists.
    return filter.Mark(escaped, /*replace=*/false, kBadWordPrefix, kBadWordPostfix);
}

QString StyledMarking(const QString& marked, const QString& colour) {
    QString styled = marked;
    // The markers must match MarkBadWords' output letter for letter, so both use the same
    // constants. Line breaks become tags here, because escaping leaves them as they are.
    styled.replace(kBadWordPrefix, QStringLiteral("<b><font color=\"%1\">").arg(colour))
        .replace(kBadWordPostfix, QStringLiteral("</font></b>"))
        .replace(QChar('\n'), QStringLiteral("<br>"));
    return styled;
}

bool ShowsJoinRequest(CoreContext& core, const CoreEntity& message) {
    using namespace clan;
    const CoreEntity self = core.Holder<SelfClanMember>();
    const bool leader = self && self.Has<State>() &&
                        (self.Get<State>().value == RolesEnum::Superadmin ||
                         self.Get<State>().value == RolesEnum::Admin);
    // The message's State is a copy of the sender's role, made by CopySenderState. A notice whose
    // sender was not found among the members has none and stays hidden.
    return leader && message.Has<ClanMessageContent>() &&
           message.Get<ClanMessageContent>().value.type ==
               static_cast<int>(ClanMessageType::RequestJoinClan) &&
           message.Has<State>() && message.Get<State>().value == RolesEnum::JoinRequest &&
           !message.Has<JoinRequestResolved>();
}

void SendTextMessage(CoreContext& core, const std::string& text, const std::string& now) {
    using namespace clan;
    const CoreEntity mine = core.Holder<MyClan>();
    // Without a clan the id is empty, and SendClanMessage's filter then leaves the request alone.
    const std::string groupId = mine ? mine.Get<BackendClanEntity>().value.id : std::string();
    // This entity gets no BackendMessageId, so Known cannot take the server's echo for a duplicate
    // of it. The content carries the raw words, since the receiving side escapes them itself; only
    // the local ClanTextMessage is escaped here.
    core.Create<MyClanMessage>()
        .Raise<ClanMessage>()
        .Add<ClanMessageDate>(now)
        .Add<BackendSenderId>(Service<IAccounts>().PlayerId())
        .Add<ClanMessageContent>(MessageContent{0, nlohmann::json{{"message", text}}.dump()})
        .Add<ClanTextMessage>(EscapeRichText(QString::fromStdString(text)).toStdString())
        .Add<RequestSendMessage>(groupId);
}

}  // namespace zidu
