#include "platform/backend/backend_answer.h"

namespace zidu {

BackendResult ReadAnswer(int status, const std::string& body, const std::string& transportError) {
    if (status == 0) {
        return {{}, BackendError{transportError, 0, 0}};
    }
    auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (status >= 200 && status < 300 && !json.is_discarded()) {
        return {std::move(json), std::nullopt};
    }
    if (json.is_object() && json.contains("error") && json["error"].is_string() &&
        json.contains("code") && json["code"].is_number_integer()) {
        return {{},
                BackendError{json["error"].get<std::string>(), status, json["code"].get<int>()}};
    }
    return {{},
            BackendError{"The answer is not the backend's (HTTP " + std::to_string(status) + ")",
                         status, 0}};
}

}  // namespace zidu
