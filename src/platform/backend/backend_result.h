#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zidu {

// Why a backend call failed. A refusal of the server has its numeric code; a lost connection, a
// time-out or an answer that is not the server's has code 0.
struct BackendError {
    std::string message;
    int status = 0;  // HTTP, or 0 when no answer came
    int code = 0;

    bool IsRefusal() const { return code != 0; }
};

// What a call gives: the answer's JSON, or why there is none.
struct BackendResult {
    nlohmann::json value;
    std::optional<BackendError> error;

    explicit operator bool() const { return !error; }
};

using BackendDone = std::function<void(const BackendResult&)>;

}  // namespace zidu
