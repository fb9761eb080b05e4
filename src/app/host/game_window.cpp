#include "app/host/game_window.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QIconEngine>
#include <QOpenGLContext>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QTimer>

#include "platform/ui/picture_store.h"
#include "platform/ui/stage.h"

namespace zidu {
namespace {

constexpr double kShareOfScreen = 0.9;
constexpr int kIconSize = 256;

// Painted once and kept with the art's paintings: from its SVG it cost a thirtieth of the start.
QImage IconPicture(const Assets& assets, const PictureStore* store) {
    const std::string name = Assets::PictureName("ui/app_icon");
    const QByteArray look =
        "window icon " + QByteArray::number(kIconSize) + " " + assets.Digest(name);
    QImage picture = store != nullptr ? store->Find(look) : QImage();
    if (picture.isNull()) {
        const QByteArray svg = QByteArray::fromStdString(assets.Read(name).value_or(""));
        picture = QImage(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        if (store != nullptr) {
            store->Keep(look, picture);
        }
    }
    return picture;
}

// The window's icon, fetched each time the windowing system asks for it, which is as the window is
// made: a QIcon of the picture itself would hold its 256 KB for the whole game. The window lets it
// go once it has stopped running, before the assets it reads go.
class KeptIcon final : public QIconEngine {
public:
    KeptIcon(const Assets& assets, std::shared_ptr<const PictureStore> store)
        : assets_(assets), store_(std::move(store)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const QImage picture = IconPicture(assets_, store_.get());
        return QPixmap::fromImage(
            size == picture.size()
                ? picture
                : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(kIconSize, kIconSize)};
    }
    QIconEngine* clone() const override { return new KeptIcon(assets_, store_); }

private:
    const Assets& assets_;
    std::shared_ptr<const PictureStore> store_;
};

void LeaveEventLoop() { QCoreApplication::exit(); }

// With ZIDU_FRAME_LOG set, every frame drawn logs its number and the wall time, which is how
// start-up and a still screen are measured from outside. Unset, it costs nothing.
void LogDrawnFrames(QQuickWindow& window) {
    if (qEnvironmentVariableIsEmpty("ZIDU_FRAME_LOG")) {
        return;
    }
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [drawn = 0]() mutable {
        const std::chrono::duration<double> now =
            std::chrono::system_clock::now().time_since_epoch();
        Log::Info("Drew frame {} at {:.6f}", ++drawn, now.count());
    });
}

}  // namespace

std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv) {
    // Qt has no way to report the failure but a few warnings and a fatal message, then an abort.
    static QStringList warnings;
    const auto usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            warnings.append(text.simplified());
            if (type == QtFatalMsg) {
                fmt::print(stderr,
                           "zidu: there is no display ({}); set DISPLAY, or start it through "
                           "xvfb-run\n",
                           warnings.front().toStdString());
                std::_Exit(1);
            }
        });
    auto qt = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usual);
    for (const QString& warning : std::exchange(warnings, {})) {
        Log::Warning("{}", warning.toStdString());
    }
    return qt;
}

void ChooseRenderer() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !QOpenGLContext().create()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

GameWindow::GameWindow() {
    const QRect room = screen()->availableGeometry();
    const QSizeF largest = (QSizeF(room.size()) * kShareOfScreen).boundedTo(Stage::kSize);
    QRect frame({}, Stage::kSize.scaled(largest, Qt::KeepAspectRatio).toSize());
    frame.moveCenter(room.center());
    setGeometry(frame);
    setMinimumSize((Stage::kSize / 6).toSize());
    setTitle("Zidu");
}

void GameWindow::Run(Engine& engine, int quitSignals) {
    const Engine::Scope scope(engine);

    QElapsedTimer stopwatch;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(1000 / engine.targetFrameRate);
    frames.callOnTimeout([&, last = 0ns]() mutable {
        const std::chrono::nanoseconds now(stopwatch.nsecsElapsed());
        engine.RunFrame(now - std::exchange(last, now));
    });

    const Owner running;
    onSightChanged_.Subscribe(running, [&] {
        const bool inSight = isExposed() && visibility() != Minimized;
        if (inSight != frames.isActive()) {
            engine.SetPaused(!inSight);
            inSight ? frames.start() : frames.stop();
        }
    });
    engine.onQuitRequested.Subscribe(running, LeaveEventLoop);
    const QSocketNotifier signalled(quitSignals, QSocketNotifier::Read);
    connect(&signalled, &QSocketNotifier::activated, LeaveEventLoop);

    setIcon(QIcon(new KeptIcon(engine.assets, Stage::instance().pictures())));
    LogDrawnFrames(*this);
    stopwatch.start();
    showNormal();
    QGuiApplication::exec();
    engine.Quit();
    hide();
    setIcon({});
}

bool GameWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
        // The window stays until the engine has quit, or its going would count as a pause.
        event->ignore();
        LeaveEventLoop();
        return true;
    }
    const bool handled = QQuickWindow::event(event);
    if (type == QEvent::Expose || type == QEvent::WindowStateChange) {
        onSightChanged_.RaiseLoggingFailures("Showing or hiding the window");
    }
    return handled;
}

}  // namespace zidu
