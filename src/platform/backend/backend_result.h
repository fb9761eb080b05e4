#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "protocol/backend/json.h"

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

// What a declared call gives: its answer, or why there is none (refused by the server, or lost on
// the way).
template <class Answer>
struct BackendReply {
    Answer value{};
    std::optional<BackendError> error;

    explicit operator bool() const { return !error; }
    bool Refused() const { return error && error->IsRefusal(); }
    bool Lost() const { return error && !error->IsRefusal(); }
};

// A declared request outside its bounds, refused as the server would refuse it; none for one that
// may go.
template <class Request>
std::optional<BackendError> RefusalOf(const Request& request) {
    try {
        api::Check(request);
    } catch (const api::Refusal& refusal) {
        return BackendError{refusal.what(), 0, static_cast<int>(refusal.code)};
    }
    return std::nullopt;
}

// Reads a result as a declared call's answer for `done`: one that is not what the call declares
// fails with code 0.
template <class Answer>
BackendDone Reading(std::function<void(const BackendReply<Answer>&)> done) {
    return [done = std::move(done)](const BackendResult& result) {
        BackendReply<Answer> reply;
        reply.error = result.error;
        if (result) {
            try {
                reply.value = api::Decode<Answer>(result.value);
            } catch (const api::Malformed& malformed) {
                reply.error = BackendError{
                    fmt::format("The server's answer is not understood: {}", malformed.what()), 200,
                    0};
            }
        }
        done(reply);
    };
}

}  // namespace zidu
