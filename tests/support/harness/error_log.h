#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace zidu {

// Takes the log's errors and warnings while it lives. With ZIDU_LOG set it prints every line too.
class ErrorLog {
public:
    ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog();

    // Removes the errors and warnings that contain `text`, and returns how many there were.
    int Take(std::string_view text);

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    Log::Sink previous_;
};

}  // namespace zidu
