/*
 * Writes JSON text straight into a string, escaping text in runs and separating array items as
 * they are added.
 */
#include "server/backend/json_text.h"

namespace zidu::server {

void AppendJsonText(std::string& json, std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    json += '"';
    size_t plain = 0;  // the first byte not yet written
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c != '"' && c != '\\' && c >= 0x20) {
            continue;
        }
        // Bytes that need no escape are copied as one run: for ab"c, ab goes here, then the
        // escaped quote, and c after the loop.
        json.append(text.substr(plain, at - plain));
        plain = at + 1;
        if (c < 0x20) {
            json += "\\u00";
            json += kDigits[c >> 4];
            json += kDigits[c & 0xf];
        } else {
            json += '\\';
            json += static_cast<char>(c);
        }
    }
    json.append(text.substr(plain));
    json += '"';
}

// Every item is added through here, so the comma is decided once, with none before the first.
std::string& JsonArrayText::Next() {
    if (!empty()) {
        json_ += ',';
    }
    return json_;
}

void JsonArrayText::AddText(std::string_view text) { AppendJsonText(Next(), text); }

void JsonArrayText::AddNumber(std::int64_t number) { Next() += std::to_string(number); }

void JsonArrayText::AddNull() { Next() += "null"; }

std::string JsonArrayText::Close() && {
    json_ += ']';
    return std::move(json_);
}

}  // namespace zidu::server
