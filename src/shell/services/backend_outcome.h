#pragma once

#include "platform/backend/backend_result.h"

namespace zidu {

// How a call of the backend ended: answered, refused by the server, or lost on the way. The
// services of the backend say so in one of these, and never throw.
template <class Answer>
using BackendOutcome = BackendReply<Answer>;

// The answer of a call that gives nothing beyond its success.
struct Done {};

}  // namespace zidu
