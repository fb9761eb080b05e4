#pragma once

#include "bots/bot_choices.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/engine/singleton.h"
#include "shell/contexts.h"

namespace zidu {

// Holds the tree that picks the card of the bot whose turn it is, and marks it as played.
class BotBehaviorTreeService : public Singleton<BotBehaviorTreeService>, private WorldAccess {
public:
    BotBehaviorTreeService();

    behaviour::Tree botBehaviorTree;
    bool logActionCause = false;

private:
    using Rule = bots::Choice (*)(const bots::Situation&);

    behaviour::Node Action(Rule rule);
    std::optional<bots::Situation> ReadSituation() const;
};

}  // namespace zidu
