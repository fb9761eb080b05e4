#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <random>

#include "app/application.h"
#include "app/qt_setup.h"

int main(int argc, char** argv) try {
    using namespace zidu;
    PrepareQt();
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"data-dir", "The player's folder.", "DIR",
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
    parser.process(qt);

    QQuickWindow window;
    window.setTitle("Zidu");
    window.resize(540, 960);
    Application game(window, {.engine = {.dataFolder = parser.value("data-dir").toStdString(),
                                         .seed = std::random_device{}()}});
    const Engine::Scope scope(game.engine());
    QElapsedTimer stopwatch;
    stopwatch.start();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        game.engine().RunFrame(std::chrono::milliseconds(stopwatch.restart()));
    });
    frames.start(1000 / game.engine().targetFrameRate);
    window.show();
    const int status = QGuiApplication::exec();
    game.engine().Quit();
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "zidu: {}\n", error.what());
    return 1;
}
