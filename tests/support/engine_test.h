#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string_view>

#include "platform/engine/engine.h"

namespace zidu {

// Claims the logged errors and warnings that contain `text`, and counts them. An error that no
// test claims fails it.
int TakeLogged(std::string_view text);

// A bare engine, for the layers that need no game.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            wallClock->Advance(1.0s / 60);
            engine.RunFrame(1.0s / 60);
        }
    }

    QTemporaryDir folder;
    std::shared_ptr<VirtualWallClock> wallClock = std::make_shared<VirtualWallClock>();
    Engine engine{{.dataFolder = folder.path().toStdString(),
                   .durability = Durability::Unsynced,
                   .wallClock = wallClock}};
    Engine::Scope scope{engine};
    Owner owner;
};

}  // namespace zidu
