#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/components/clans.h"
#include "shell/contexts.h"
#include "shell/services/bad_word_manager.h"

namespace zidu {

// A chat message as the game keeps it, live or listed.
struct ReceivedMessage {
    std::string messageId;
    std::string channelId;
    std::string senderId;
    std::string userName;
    std::string createTime;
    clan::MessageContent content;  // its kind by the kind rule, and the content's JSON text
};
ReceivedMessage ReadMessage(const api::ChannelMessage& message);

// A chat message's kind: the content's own "type" when it has one, else the channel's code.
int MessageKind(std::string_view content, std::int64_t code);

// The words of a chat text's content {"message": text}; none when it holds no text.
std::optional<std::string> ChatText(const std::string& content);

// A player's words for a label that reads markup: literal, whatever signs they hold.
QString EscapeRichText(const QString& text);

// Our marking of bad words in a text already escaped.
inline const QString kBadWordPrefix = QStringLiteral("<b><color=yellow>");
inline const QString kBadWordPostfix = QStringLiteral("</color></b>");
QString MarkBadWords(const IZiduBadWordManager& filter, const QString& escaped);
// A marked text for a label that reads styled text: the marked words bold in `colour`, and the
// rest literal, line breaks included.
QString StyledMarking(const QString& marked, const QString& colour);

// A join request's notice is for the clan's leaders, while its sender still asks and nobody
// has answered it.
bool ShowsJoinRequest(CoreContext& core, const CoreEntity& message);

// The send button's work: the outgoing message, shown only when the server echoes it. `now` is
// the device's clock as text.
void SendTextMessage(CoreContext& core, const std::string& text, const std::string& now);

}  // namespace zidu
