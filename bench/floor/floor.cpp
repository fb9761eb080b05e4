// The floor of the game's client figures: Qt Quick alone, with none of the game's code, drawing the
// same table and card pictures at the same window size, and dealing them as the game does.
//
//   zidu-floor [--kept-pictures DIR] a window; with ZIDU_FRAME_LOG set it logs each frame drawn as
//                                    the game does, and "The floor is ready" once its scene is
//                                    made. With a folder, it keeps its pictures there as painted,
//                                    as the game keeps its own, and a start that finds them paints
//                                    none
//   zidu-floor --deal-frames N [--runs R]
//                                    no display: renders N frames of the deal in software, R times,
//                                    each on a fresh scene, and prints their times as JSON, with
//                                    the processor time of all its threads as cpu_p50_ms and so
//                                    on. Under callgrind with --instr-atstart=no, only those frames
//                                    are counted.
#include <valgrind/callgrind.h>

#include <QAnimationDriver>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSaveFile>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr QSizeF kFrame{1080, 1920};
constexpr QSize kHeadlessWindow{540, 960};
constexpr double kShareOfScreen = 0.9;  // of the screen's height, as the game's window takes
constexpr double kFrameMs = 1000.0 / 60;
// Between the last card of a deal and the next deal, in the window.
constexpr int kRestMs = 1000;

void Say(const char* line) { std::fprintf(stderr, "%s\n", line); }

// The art as files, as the scene reads it, and as the kept paintings that stand for it.
constexpr auto kArtFiles = ":/floor/art/";
constexpr auto kArt = "qrc:/floor/art/";
constexpr auto kKeptArt = "image://kept/";

// The art painted at each size it is shown at, its pixels kept in a folder from one start to the
// next as they lie in memory: reading them back is a copy, which is the least that a start that
// shows the pictures can do, and what the game's kept paintings cost it.
class KeptPictures final : public QQuickImageProvider {
public:
    explicit KeptPictures(QString folder)
        : QQuickImageProvider(QQuickImageProvider::Image), folder_(std::move(folder)) {}

    QImage requestImage(const QString& name, QSize* size, const QSize& wanted) override {
        const QString file = QString("%1/%2-%3x%4.argb")
                                 .arg(folder_, QString(name).replace('/', '_'))
                                 .arg(wanted.width())
                                 .arg(wanted.height());
        QImage picture(wanted, kFormat);
        QFile kept(file);
        if (!kept.open(QIODevice::ReadOnly) || kept.size() != picture.sizeInBytes() ||
            kept.read(reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes()) !=
                picture.sizeInBytes()) {
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            QSvgRenderer(kArtFiles + name).render(&painter);
            painter.end();
            QSaveFile written(file);
            if (written.open(QIODevice::WriteOnly)) {
                written.write(reinterpret_cast<const char*>(picture.constBits()),
                              picture.sizeInBytes());
                written.commit();
            }
        }
        *size = picture.size();
        return picture;
    }

private:
    static constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
    QString folder_;
};

// The scene, scaled to fit its window as the game's stage is, its pictures read from `art`.
std::unique_ptr<QQuickItem> MakeScene(QQmlEngine& engine, QQuickWindow& window,
                                      const QString& art = kArt) {
    QQmlComponent component(&engine, QUrl("qrc:/floor/ZiduFloor/Floor.qml"));
    const double scale =
        std::min(window.width() / kFrame.width(), window.height() / kFrame.height());
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"pixelScale", scale}, {"art", art}})));
    if (!scene) {
        Say(qPrintable(component.errorString()));
        std::exit(1);
    }
    scene->setTransformOrigin(QQuickItem::TopLeft);
    scene->setScale(scale);
    scene->setParentItem(window.contentItem());
    return scene;
}

void Deal(QQuickItem& scene) { QMetaObject::invokeMethod(&scene, "dealNext"); }

int MoveDelayMs(const QQuickItem& scene) { return scene.property("moveDelayMs").toInt(); }

int RunWindow(const QString& keptPictures) {
    QQuickWindow window;
    const QRect room = window.screen()->availableGeometry();
    QRect frame({},
                kFrame.scaled(QSizeF(room.size()) * kShareOfScreen, Qt::KeepAspectRatio).toSize());
    frame.moveCenter(room.center());
    window.setGeometry(frame);
    window.setTitle("Zidu floor");
    window.setColor(QColor(0x07, 0x0D, 0x2B));
    if (!qEnvironmentVariableIsEmpty("ZIDU_FRAME_LOG")) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [drawn = 0]() mutable {
            const std::chrono::duration<double> now =
                std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "Drew frame %d at %.6f\n", ++drawn, now.count());
        });
    }
    QQmlEngine engine;
    if (!keptPictures.isEmpty()) {
        engine.addImageProvider("kept", new KeptPictures(keptPictures));
    }
    const auto scene = MakeScene(engine, window, keptPictures.isEmpty() ? kArt : kKeptArt);
    Say("The floor is ready");
    // Deals, rests, gathers the cards and deals again.
    QTimer dealer;
    dealer.setTimerType(Qt::PreciseTimer);
    dealer.callOnTimeout([&] {
        if (!scene->property("done").toBool()) {
            Deal(*scene);
            dealer.start(MoveDelayMs(*scene));
        } else {
            QMetaObject::invokeMethod(scene.get(), "gather");
            dealer.start(kRestMs);
        }
    });
    dealer.start(MoveDelayMs(*scene));
    window.show();
    return QGuiApplication::exec();
}

// Virtual time for the animations: each step is one frame, however long it took to draw.
class FrameDriver final : public QAnimationDriver {
public:
    FrameDriver() { install(); }

    void Step() {
        if (isRunning()) {
            elapsed_ += kFrameMs;
            advance();
        }
    }
    qint64 elapsed() const override { return std::llround(elapsed_); }

protected:
    void start() override {
        elapsed_ = 0;
        QAnimationDriver::start();
    }

private:
    double elapsed_ = 0;
};

// The processor time of all the process's threads, in milliseconds: Qt hands parts of a frame's
// painting to a pool of its own.
double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int RunHeadless(int frames, int runs) {
    FrameDriver driver;
    std::vector<double> samples;
    std::vector<double> processor;
    for (int run = 0; run < runs; ++run) {
        QQuickRenderControl control;
        QQuickWindow window(&control);
        window.resize(kHeadlessWindow);
        window.contentItem()->setSize(kHeadlessWindow);
        window.setColor(QColor(0x07, 0x0D, 0x2B));
        QImage image(kHeadlessWindow, QImage::Format_RGB32);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image));
        QQmlEngine engine;
        auto scene = MakeScene(engine, window);
        const auto render = [&] {
            control.polishItems();
            control.sync();
            control.render();
        };
        // The pictures are decoded before the deal, as the game's are.
        render();
        const double dealEvery = MoveDelayMs(*scene);
        double nextDeal = dealEvery;
        CALLGRIND_START_INSTRUMENTATION;
        for (int frame = 1; frame <= frames; ++frame) {
            QElapsedTimer stopwatch;
            stopwatch.start();
            const double began = ProcessMs();
            if (frame * kFrameMs >= nextDeal) {
                Deal(*scene);
                nextDeal += dealEvery;
            }
            QCoreApplication::sendPostedEvents();
            driver.Step();
            render();
            samples.push_back(stopwatch.nsecsElapsed() / 1e6);
            processor.push_back(ProcessMs() - began);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        scene.reset();
        window.releaseResources();
        control.sync();
    }
    std::ranges::sort(samples);
    std::ranges::sort(processor);
    const auto at = [](const std::vector<double>& sorted, size_t percent) {
        return sorted[(sorted.size() - 1) * percent / 100];
    };
    std::printf(
        "{\"p50_ms\": %.4f, \"p99_ms\": %.4f, \"worst_ms\": %.4f, \"samples\": %zu, "
        "\"cpu_p50_ms\": %.4f, \"cpu_p99_ms\": %.4f}\n",
        at(samples, 50), at(samples, 99), samples.back(), samples.size(), at(processor, 50),
        at(processor, 99));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the game's benchmarks stop it, so that a stop is not a failure.
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    bool headless = false;
    for (int index = 1; index < argc; ++index) {
        headless = headless || std::string_view(argv[index]) == "--deal-frames";
    }
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption frames("deal-frames", "Render this many frames without a display.",
                                    "N");
    const QCommandLineOption runs("runs", "Each on a fresh scene. Default: 5", "R", "5");
    const QCommandLineOption kept("kept-pictures",
                                  "With a window: keeps the pictures as painted in this folder, "
                                  "which must exist, and reads them from there.",
                                  "DIR");
    parser.addOptions({frames, runs, kept});
    parser.process(qt);
    return headless ? RunHeadless(parser.value(frames).toInt(), parser.value(runs).toInt())
                    : RunWindow(parser.value(kept));
}
