#pragma once

#include <QGuiApplication>
#include <QQuickWindow>
#include <memory>

#include "platform/engine/engine.h"

namespace zidu {

// Makes the Qt application. When no display answers, it says so and ends the process with status 1.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv);

// Call before the first window is made. Falls back on the software renderer without OpenGL.
void ChooseRenderer();

// The desktop's window on the game: portrait, and as large as suits the screen.
class GameWindow final : public QQuickWindow {
public:
    GameWindow();

    // Shows the window, and gives the engine its frames and pauses until the window is closed,
    // `quitSignals` becomes readable or the game asks to end. Then it quits the engine.
    void Run(Engine& engine, int quitSignals);

protected:
    bool event(QEvent* event) override;

private:
    Event<> onSightChanged_;
};

}  // namespace zidu
