/*
 * Sorts an HTTP exchange into a value or an error, trying the cases in order: no status, a
 * readable success, a refusal, anything else.
 */
#include "platform/backend/backend_answer.h"

#include "protocol/backend/refusals.h"

namespace zidu {

BackendResult ReadAnswer(int status, const std::string& body, const std::string& transportError) {
    if (status == 0) {
        return {{}, BackendError{transportError, 0, 0}};
    }
    // A broken body gives a discarded value instead of throwing, so a 200 with such a body is not
    // taken for a success.
    auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (status >= 200 && status < 300 && !json.is_discarded()) {
        return {std::move(json), std::nullopt};
    }
    try {
        auto refusal = api::Decode<api::RefusalBody>(json);
        return {{}, BackendError{std::move(refusal.error), status, static_cast<int>(refusal.code)}};
    } catch (const api::Malformed&) {
    }
    return {{},
            BackendError{"The answer is not the backend's (HTTP " + std::to_string(status) + ")",
                         status, 0}};
}

}  // namespace zidu
