/*
 * Counts the pages lying wholly inside a memory range that are present in RAM, using the kernel's
 * page map of this process.
 */
#include "support/pages_mapped.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace zidu {

int PagesMapped(const void* begin, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const int map = open("/proc/self/pagemap", O_RDONLY);
    int mapped = 0;
    // Rounds inwards: with pages of 4096 bytes, 10000 bytes from address 5000 cover page 2 alone.
    for (std::uintptr_t at = (from + page - 1) / page; at < (from + bytes) / page; ++at) {
        std::uint64_t entry = 0;
        if (pread(map, &entry, sizeof(entry), static_cast<off_t>(at * sizeof(entry))) ==
            sizeof(entry)) {
            // Bit 63 marks a page as present. An entry that cannot be read adds nothing.
            mapped += static_cast<int>(entry >> 63);
        }
    }
    close(map);
    return mapped;
}

}  // namespace zidu
