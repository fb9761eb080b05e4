/*
 * Taps the named items of a simulated game one after another, and ends with status 1 if the log
 * caught an error on the way.
 */
#include "taps.h"

#include "platform/ui/stage.h"
#include "support/harness/client.h"
#include "support/harness/error_log.h"

namespace zidu {

int PrintTaps(std::span<char*> names) {
    const ErrorLog log;
    Simulation simulation;
    Client& player = simulation.AddClient();
    player.Launch();
    for (const char* name : names) {
        // Measured before the tap, which may change the screen.
        const QPointF centre = player.CentreOf(player.Item(name));
        fmt::print("{:.4f} {:.4f}\n", centre.x() / Stage::kSize.width(),
                   centre.y() / Stage::kSize.height());
        player.Tap(name);
    }
    return log.errors.empty() ? 0 : 1;
}

}  // namespace zidu
