#include "shell/nickname.h"

#include <string>

#include "platform/ui/localization.h"

namespace zidu {

QString ShownName(std::string_view name, bool bot) {
    const Localization& texts = Localization::instance();
    if (name == kDefaultNickname || name == kDefaultSeatName) {
        return texts.Text("profile.guest");
    }
    // A bot that sits in for someone who left keeps their name, which has no translation.
    if (const std::string id = "bot." + std::string(name); bot && texts.HasText(id)) {
        return texts.Text(id);
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zidu
