#pragma once

#include <string>
#include <string_view>

namespace zidu {

// The key of one particular store, so that room key "7" cannot be passed for local setting "7".
// It only refers to its text: a key built at run time must not outlive the string it was made of.
template <class Store>
class Key {
public:
    constexpr explicit Key(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }
    std::string str() const { return std::string(text_); }

    constexpr bool operator==(const Key&) const = default;

private:
    std::string_view text_;
};

}  // namespace zidu
