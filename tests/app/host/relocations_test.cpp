#include "app/host/relocations.h"

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>

namespace zidu {
namespace {

// The program's relocations, from its own dynamic section, as the linker wrote them.
std::pair<std::uintptr_t, std::uintptr_t> Relocations() {
    std::pair<std::uintptr_t, std::uintptr_t> found;
    dl_iterate_phdr(
        [](dl_phdr_info* program, size_t /*size*/, void* out) {
            auto& [begin, bytes] = *static_cast<std::pair<std::uintptr_t, std::uintptr_t>*>(out);
            for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) {
                begin = entry->d_tag == DT_RELA ? entry->d_un.d_ptr : begin;
                bytes = entry->d_tag == DT_RELASZ ? entry->d_un.d_val : bytes;
            }
            begin += begin < program->dlpi_addr ? program->dlpi_addr : 0;
            return 1;
        },
        &found);
    return found;
}

// How many of the pages from `begin` on, `bytes` long, the process has mapped in.
int PagesMapped(std::uintptr_t begin, std::uintptr_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const int map = open("/proc/self/pagemap", O_RDONLY);
    int mapped = 0;
    for (std::uintptr_t at = begin / page; at < (begin + bytes) / page; ++at) {
        std::uint64_t entry = 0;
        if (pread(map, &entry, sizeof(entry), static_cast<off_t>(at * sizeof(entry))) ==
            sizeof(entry)) {
            mapped += static_cast<int>(entry >> 63);
        }
    }
    close(map);
    return mapped;
}

TEST(RelocationsTest, ThePagesThatOnlyTheStartReadAreGivenBack) {
    const auto [begin, bytes] = Relocations();
    ASSERT_GT(bytes, 1 << 16);
    ASSERT_GT(PagesMapped(begin, bytes), 0) << "read as the program was loaded";
    ReturnRelocationPages();
    EXPECT_EQ(PagesMapped(begin + 4096, bytes - 8192), 0);
}

}  // namespace
}  // namespace zidu
