#pragma once

#include <string>

#include "server/backend/call.h"

namespace zidu::server {

// The server function that every player calls to read it.
inline constexpr std::string_view kTitleDataFunction = "get_title_data";

// The server configuration that every player reads: a JSON object of texts. A value that the
// operator wrote as JSON other than a text is passed on as its JSON text.
class TitleData {
public:
    // Throws when the file cannot be read or is not a JSON object. An empty path gives the title
    // data that ships.
    static TitleData FromFile(const std::string& file);
    explicit TitleData(Json values = Json::object());

    const Json& values() const { return values_; }
    // The values as JSON text, written once for every player who reads them.
    const std::string& text() const { return text_; }
    // The whole answer of kTitleDataFunction, that text as its payload's JSON string: written
    // once, where each call would copy the text into its answer and grow the answer around it.
    const std::string& answer() const { return answer_; }

private:
    Json values_;
    std::string text_;
    std::string answer_;
};

}  // namespace zidu::server
