#pragma once

#include <string>

#include "platform/backend/backend_result.h"

namespace zidu {

// An HTTP answer as a result: a JSON body for 2xx, the server's {"error", "code"} otherwise, and a
// transport error (code 0) for no answer or one that is not the server's.
BackendResult ReadAnswer(int status, const std::string& body, const std::string& transportError);

}  // namespace zidu
