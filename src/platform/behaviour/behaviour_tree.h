#pragma once

#include <functional>
#include <vector>

#include "platform/engine/owner.h"

namespace zidu::behaviour {

enum class Status { Success, Failure };

// An action is any callable that answers at once.
using Node = std::function<Status()>;

// Tries its children in order until one succeeds.
Node Selector(std::vector<Node> children);

// Runs late in the frame, after the systems have cleaned up, so that a one-frame flag which an
// action sets is still there for the next frame's systems.
class Tree : private Owner {
public:
    explicit Tree(Node root);

    // Asks for one run from the root.
    void Restart() { due_ = true; }

private:
    Node root_;
    bool due_ = false;
};

}  // namespace zidu::behaviour
