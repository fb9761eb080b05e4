#pragma once

#include <string>

namespace zidu::CountryUtility {

// The one market that the game is built for.
inline std::string GetCurrentCountry() { return "Iran"; }

}  // namespace zidu::CountryUtility
