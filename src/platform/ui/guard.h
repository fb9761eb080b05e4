#pragma once

#include <QObject>

#include "platform/engine/engine.h"

namespace zidu {

// Wraps every call that Qt or QML makes into the game. An exception that crossed QML would kill
// the calling handler and crash later, so it is logged here. A failed call yields an empty result.
template <class Step>
auto Guard(Engine& engine, const QObject& who, Step&& step) -> decltype(step()) {
    const Engine::Scope scope(engine);
    try {
        return std::forward<Step>(step)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", who.metaObject()->className(), error.what());
        return decltype(step())();
    }
}

}  // namespace zidu
