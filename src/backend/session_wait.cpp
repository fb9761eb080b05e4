/*
 * Waits inside a coroutine run by the owner, checking the session through `Until`.
 */
#include "backend/session_wait.h"

#include "platform/backend/backend_client.h"
#include "platform/engine/task.h"

namespace zidu {

void WhenSignedIn(const Owner& owner, const BackendClient& client, std::function<void()> then) {
    // Nothing is captured: `then` is a parameter, so the coroutine's frame keeps it after the
    // lambda object is gone.
    owner.Run([](const BackendClient& client, std::function<void()> then) -> Task {
        co_await Until([&client] { return client.session().has_value(); });
        then();
    }(client, std::move(then)));
}

}  // namespace zidu
