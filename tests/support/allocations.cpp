/*
 * Counts a thread's heap allocations by hooking malloc: through the sanitizer's hook under
 * AddressSanitizer, otherwise by a malloc that counts and forwards to __libc_malloc.
 */
#include "support/allocations.h"

#include <cstddef>

namespace {

thread_local int allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) {
    ++allocations;
}
#else
// Qt's containers call malloc, not operator new.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
#endif

namespace zidu {

int CountAllocations(const std::function<void()>& step) {
    // The counter is never reset, so counts may nest.
    const int before = allocations;
    step();
    return allocations - before;
}

}  // namespace zidu
