#pragma once

#include <functional>

namespace zidu {

// How often this thread takes memory from the heap during `step`, in our code or a library's.
int CountAllocations(const std::function<void()>& step);

}  // namespace zidu
