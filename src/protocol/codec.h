#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/messages.h"

namespace zidu::wire {

// The other side broke the protocol. The text never repeats what it sent, so it is safe to log.
struct Violation : std::runtime_error {
    using runtime_error::runtime_error;
};

// The "op" of the request.
std::string_view NameOf(const Request& request);

// One element of a message.
std::string Encode(const Request& request);
std::string Encode(const Report& report);
// A whole message of that one report, "[...]".
std::string EncodeAlone(const Report& report);

// A whole message, or a Violation.
std::vector<Request> DecodeRequests(std::string_view message);
std::vector<Report> DecodeReports(std::string_view message);

// Gathers encoded elements into the message that carries them together.
class Batch {
public:
    // A message of one element, the usual, takes one allocation.
    void Add(std::string_view element) {
        if (text_.empty()) {
            text_.reserve(element.size() + 2);
        }
        text_ += text_.empty() ? '[' : ',';
        text_ += element;
    }
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    std::string Take() {
        if (empty()) {
            return "[]";
        }
        text_ += ']';
        return std::exchange(text_, {});
    }

private:
    std::string text_;
};

}  // namespace zidu::wire
