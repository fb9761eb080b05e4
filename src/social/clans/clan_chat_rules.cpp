#include "social/clans/clan_chat_rules.h"

#include "backend/game_backend.h"
#include "shell/services/accounts.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_records.h"

namespace zidu {

ReceivedMessage ReadMessage(const nlohmann::json& message) {
    if (!message.is_object()) {
        return {};
    }
    const auto code = message.find("code");
    const std::string content = TextField(message, "content");
    return {
        .messageId = TextField(message, "message_id"),
        .channelId = TextField(message, "channel_id"),
        .senderId = TextField(message, "sender_id"),
        .userName = TextField(message, "username"),
        .createTime = TextField(message, "create_time"),
        .content = {.type = GameBackend::GetMessageCode(
                        content,
                        code != message.end() && code->is_number_integer() ? code->get<int>() : -1),
                    .message = content}};
}

std::optional<std::string> ChatText(const std::string& content) {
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
    return filter.Mark(escaped, /*replace=*/false, kBadWordPrefix, kBadWordPostfix);
}

QString StyledMarking(const QString& marked, const QString& colour) {
    QString styled = marked;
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
    return leader && message.Has<ClanMessageContent>() &&
           message.Get<ClanMessageContent>().value.type ==
               static_cast<int>(ClanMessageType::RequestJoinClan) &&
           message.Has<State>() && message.Get<State>().value == RolesEnum::JoinRequest &&
           !message.Has<JoinRequestResolved>();
}

void SendTextMessage(CoreContext& core, const std::string& text, const std::string& now) {
    using namespace clan;
    const CoreEntity mine = core.Holder<MyClan>();
    const std::string groupId =
        mine ? mine.Get<BackendClanEntity>().value.value("id", "") : std::string();
    core.Create<MyClanMessage>()
        .Raise<ClanMessage>()
        .Add<ClanMessageDate>(now)
        .Add<BackendSenderId>(Service<IAccounts>().PlayerId())
        .Add<ClanMessageContent>(MessageContent{0, nlohmann::json{{"message", text}}.dump()})
        .Add<ClanTextMessage>(EscapeRichText(QString::fromStdString(text)).toStdString())
        .Add<RequestSendMessage>(groupId);
}

}  // namespace zidu
