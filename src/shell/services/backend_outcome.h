#pragma once

#include <optional>

#include "platform/backend/backend_result.h"

namespace zidu {

// How a call of the backend ended: answered, refused by the server, or lost on the way. The
// services of the backend say so in one of these, and never throw.
template <class Answer>
struct BackendOutcome {
    Answer value{};
    std::optional<BackendError> error;

    explicit operator bool() const { return !error; }
    bool Refused() const { return error && error->IsRefusal(); }
    bool Lost() const { return error && !error->IsRefusal(); }
};

// The answer of a call that gives nothing beyond its success.
struct Done {};

}  // namespace zidu
