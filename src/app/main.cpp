/*
 * Assembles the game and runs it until the player or a signal ends it. Play prepares the process
 * and Qt, reads the command line, and opens the display and window; it then fills the options from
 * which the application is made and hands control to the window's loop. The order matters, as
 * several steps must precede the display, the window or the first connection. Errors thrown on the
 * way reach main, which prints them and returns status 1.
 */
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <random>

#include "app/application.h"
#include "app/host/command_line.h"
#include "app/host/game_window.h"
#include "app/host/heap.h"
#include "app/host/quit_signals.h"
#include "app/qt_setup.h"
#include "platform/audio/sound_mixer.h"
#include "platform/devices/desktop_notifier.h"
#include "platform/devices/health_probe.h"
#include "platform/devices/notification_center.h"
#include "platform/devices/web_sockets.h"
#include "platform/rooms/online/web_socket_transport.h"
#include "platform/ui/fonts.h"
#include "protocol/messages.h"

namespace zidu {
namespace {

// Two 32-bit draws fill the upper and lower halves. The first is widened before the shift, as
// shifting a 32-bit value by 32 is undefined.
std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

void Play(int argc, char** argv) {
    SetUpHeap();
    // Caught this early, a signal that arrives during the start stays pending in the descriptor
    // until the window's loop watches it.
    const int quitSignals = CatchQuitSignals();
    PrepareQt();
    // Read before the display is opened, so that --help and a mistyped option are answered without
    // one.
    const CommandLine line = ReadCommandLine(argc, argv);
    const auto mixer = std::make_shared<SoundMixer>(Assets(line.assetOverrides));

    const auto qt = OpenDisplay(argc, argv);
    if (!line.authorities.isEmpty()) {
        // Qt's sockets and requests all start from the default, rooms and backend alike.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Must come before the first connection, since a configuration copied earlier from the
        // default would lack these authorities.
        tls.addCaCertificates(line.authorities);
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    ChooseRenderer();
    // Before the window, which would lay its texts out again for every font added after it.
    InstallFonts();
    // Declared before the application, which is given a reference to it, and so destroyed after
    // it.
    GameWindow window;
    const bool asksForTls = line.server.scheme() == "wss" || !line.authorities.isEmpty() ||
                            std::ranges::any_of(line.internetChecks, [](const QUrl& address) {
                                return address.scheme() == "https";
                            });
    // With a ws server, no added authorities and no https check, nothing at the start needs TLS,
    // so its loading can wait.
    if (!asksForTls) {
        LoadTlsWhenFirstAsked();
    }

    ApplicationOptions options;
    options.engine = {.dataFolder = line.dataFolder,
                      .assetOverrides = line.assetOverrides,
                      .seed = FreshSeed(),
                      .keepsPaintings = true};
    options.mixer = mixer;
    options.reachability = std::make_shared<HealthProbe>(line.server);
    for (const QUrl& address : line.internetChecks) {
        options.internetProbes.push_back(std::make_shared<HttpProbe>(address));
    }
    // Without addresses of its own, the internet check shares the server's probe, and the server's
    // answer stands for both.
    if (options.internetProbes.empty()) {
        options.internetProbes = {options.reachability};
    }
    options.notifier = std::make_shared<DesktopNotifier>();
    options.urlOpener = std::make_shared<DesktopUrlOpener>();
    options.roomTransport = std::make_shared<WebSocketTransport>(line.server);
    options.backend.autoAuthenticated = true;
    // The backend is on the same host as the rooms, with the scheme matched to theirs: wss gives
    // https, anything else http. A URL without a port gets wire::kDefaultPort.
    options.backend.backendConfig.productionBackendSetting = {
        .scheme = line.server.scheme() == "wss" ? "https" : "http",
        .serverAddress = line.server.host().toStdString(),
        .port = line.server.port(wire::kDefaultPort),
        .serverKey = line.serverKey};
    options.ads.isAdEnable = true;
    options.ads.isPreloading = true;
    options.storePublicKey = line.storePublicKey;
    Application game(window, options);

    // Reminders fall due while the window is minimised, when no frames run.
    QTimer reminders;
    reminders.setInterval(5s);
    reminders.callOnTimeout([&] { NotificationCenter::instance(game.engine()).DeliverDue(); });

    // Declared last, so it goes first on the way out, while the timer and mixer that the callback
    // uses still exist.
    const Owner playing;
    game.engine().onPauseChanged.Subscribe(playing, [&](bool paused) {
        mixer->SetPaused(paused);
        // The timer runs only during a pause, so a reminder that falls due then is delivered up to
        // about 5 seconds late.
        paused ? reminders.start() : reminders.stop();
    });
    // Blocks until the game ends; the locals above must live until then.
    window.Run(game.engine(), quitSignals);
}

}  // namespace
}  // namespace zidu

// By the time the handler prints, Play's locals have been destroyed, so the window and the engine
// are already gone.
int main(int argc, char** argv) try {
    zidu::Play(argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zidu: {}\n", error.what());
    return 1;
}
