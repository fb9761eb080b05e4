#pragma once

namespace zidu {

// Call once, before the QGuiApplication is made. Renders on the main thread, which alone may touch
// the game, and sends Qt's messages to the log, where a warning from QML counts as an error.
void PrepareQt();

}  // namespace zidu
