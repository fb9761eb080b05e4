#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "platform/engine/singleton.h"

namespace zidu {

class AnyView;
class Seat;

// The main scene's objects that systems need. Each view enters itself here in its creation step.
struct ZiduViewService : Singleton<ZiduViewService> {
    // In the order of the scene.
    std::vector<QPointer<AnyView>> _AnyView;
    // By screen slot: the local player, then on round the table in playing order.
    std::array<Seat*, 4> Spots{};
    bool sceneLoaded = false;
};

}  // namespace zidu
