#pragma once

#include <string>

#include "server/backend/call.h"

namespace zidu::server {

// The server configuration that every player reads: a JSON object of texts. A value that the
// operator wrote as JSON other than a text is passed on as its JSON text.
class TitleData {
public:
    // Throws when the file cannot be read or is not a JSON object. An empty path gives the title
    // data that ships.
    static TitleData FromFile(const std::string& file);
    explicit TitleData(Json values = Json::object())
        : values_(std::move(values)), text_(values_.dump()), quoted_(Json(text_).dump()) {}

    const Json& values() const { return values_; }
    // The values as JSON text, written once for every player who reads them.
    const std::string& text() const { return text_; }
    // That text as a JSON string, for answers that carry it as one.
    const std::string& quoted() const { return quoted_; }

private:
    Json values_;
    std::string text_;
    std::string quoted_;
};

}  // namespace zidu::server
