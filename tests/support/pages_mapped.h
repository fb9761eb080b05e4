#pragma once

#include <cstddef>

namespace zidu {

// How many of the whole pages from `begin` on, `bytes` long, the process has mapped in now.
int PagesMapped(const void* begin, std::size_t bytes);

}  // namespace zidu
