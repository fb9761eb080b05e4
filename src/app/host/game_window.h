#pragma once

#include <QQuickWindow>

#include "platform/engine/engine.h"

namespace zidu {

// Call before the QGuiApplication is made, which would abort. Throws when there is no display.
void RequireDisplay();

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
