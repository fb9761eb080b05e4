/*
 * Runs a tree of callables at most once in each late update, and only after a restart was asked
 * for.
 */
#include "platform/behaviour/behaviour_tree.h"

#include "platform/engine/engine.h"

namespace zidu::behaviour {

Node Selector(std::vector<Node> children) {
    return [children = std::move(children)] {
        for (const Node& child : children) {
            if (child() == Status::Success) {
                return Status::Success;
            }
        }
        return Status::Failure;
    };
}

Tree::Tree(Node root) : root_(std::move(root)) {
    Engine::Current().onLateUpdate.Subscribe(*this, [this] {
        // The flag is cleared before the root runs, so an action that calls Restart() gets another
        // run at the next late update.
        if (std::exchange(due_, false)) {
            root_();
        }
    });
}

}  // namespace zidu::behaviour
