#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zidu::server {

// Appends JSON's spelling of `text` to `json`: quotes, backslashes and control characters escaped,
// every other byte as it is, which both engines' JSON functions read back byte for byte.
void AppendJsonText(std::string& json, std::string_view text);

// A JSON array written by hand as its items come, for a statement that walks it: a general JSON
// value costs an allocation an item.
class JsonArrayText {
public:
    void AddText(std::string_view text);
    void AddNumber(std::int64_t number);
    void AddNull();
    bool empty() const { return json_.size() == 1; }
    // The array's text, closed.
    std::string Close() &&;
    void Reserve(size_t bytes) { json_.reserve(bytes); }

private:
    std::string& Next();

    std::string json_ = "[";
};

}  // namespace zidu::server
