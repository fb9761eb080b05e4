#pragma once

#include <string_view>

namespace zidu {

// The name of T as written, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... TypeName() [T = zidu::Turn]"
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    if (const auto scope = name.rfind("::", name.find('<')); scope != std::string_view::npos) {
        name.remove_prefix(scope + 2);
    }
    return name;
}

}  // namespace zidu
