#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace zidu::economy {

// The entries that one element of a catalog file stands for. With "rows" it is a family: a pattern
// that is filled in once for each row.
//
//   {"key": "buyFrame{n}", "costs": [{"coin": "{price}"}],
//    "rows": [{"n": "2..3", "price": [500, 900]},
//             {"n": 6, "price": 50, "also": {"tags": ["Gem"]}}]}
//
// A text that is nothing but "{name}" takes the type of the row's value. A range in "n" repeats the
// row, and a list gives each repetition its own value. "also" is merged into the pattern.
std::vector<nlohmann::json> ExpandFamily(const nlohmann::json& family);

}  // namespace zidu::economy
