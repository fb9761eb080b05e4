#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/backend/contract.h"

// What the backend's codec tells apart in a member's type, shared by its writing, its reading,
// its bounds and its targets.
namespace zidu::api::codec {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsEncoded : std::false_type {};
template <class T>
struct IsEncoded<Encoded<T>> : std::true_type {};

template <class T>
constexpr bool kWholeNumber = std::is_same_v<T, std::int64_t> || std::is_same_v<T, int>;

template <class T>
constexpr bool kRealNumber = std::is_same_v<T, double>;

template <class T>
auto ReadOnlyLayoutOf(const T& value) {
    return LayoutOf(const_cast<T&>(value));
}

[[noreturn]] inline void Refuse(const std::string& message) {
    throw Refusal(Code::kInvalidArgument, message);
}

}  // namespace zidu::api::codec
