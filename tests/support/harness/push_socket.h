#pragma once

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/harness/raw_client.h"

namespace zidu {

// A signed-in player's backend socket as a test reads it: answers by their "cid", pushes by their
// kind. The server gives no order between an answer and the pushes of the same request, which may
// come first, so whatever a wait passes over is kept for the next one.
class PushSocket {
public:
    PushSocket(int port, const std::string& token);

    // The answer with the message's "cid", or any answer when the message has none.
    nlohmann::json Ask(const nlohmann::json& message);
    // The first message, kept or new, that `wanted` accepts.
    nlohmann::json Next(const std::function<bool(const nlohmann::json&)>& wanted);
    // The body of the next push of that kind.
    nlohmann::json NextPush(const std::string& kind);

private:
    RawClient client_;
    std::deque<nlohmann::json> passed_;
};

}  // namespace zidu
