/*
 * Saves a client's screenshot under a name made of screen, language and window size, and notes its
 * path, unless that screen is not wanted.
 */
#include "screens/camera.h"

#include <fmt/format.h>

#include "support/harness/client.h"

namespace zidu::screens {

bool Camera::Shoot(Client& client, const std::string& screen, const std::string& language) {
    if (!Wants(screen)) {
        return false;
    }
    const QSize size = client.windowSize;
    const auto file =
        folder_ / fmt::format("{}-{}-{}x{}.png", screen, language, size.width(), size.height());
    client.Screenshot(file);
    written.push_back(file);
    return true;
}

}  // namespace zidu::screens
