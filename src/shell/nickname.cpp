#include "shell/nickname.h"

#include "platform/ui/localization.h"

namespace zidu {

QString ShownName(std::string_view name) {
    if (name == kDefaultNickname || name == kDefaultSeatName) {
        return Localization::instance().Text("profile.guest");
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zidu
