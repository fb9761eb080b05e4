/*
 * Checks that ReturnRelocationPages leaves no page of the program's relocation table mapped,
 * counting them before and after the call.
 */
#include "app/host/relocations.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>

#include "support/pages_mapped.h"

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
            // A value below the load address is an offset and gets that address added; one above
            // it is complete already. Loaded at 0x5000, 0x600 becomes 0x5600, while 0x5600 stays.
            begin += begin < program->dlpi_addr ? program->dlpi_addr : 0;
            // Non-zero ends the iteration at the first object, which is the program itself.
            return 1;
        },
        &found);
    return found;
}

TEST(RelocationsTest, ThePagesThatOnlyTheStartReadAreGivenBack) {
    const auto [begin, bytes] = Relocations();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
    const auto* table = reinterpret_cast<const void*>(begin);
    ASSERT_GT(bytes, 1 << 16);
    ASSERT_GT(PagesMapped(table, bytes), 0) << "read as the program was loaded";
    ReturnRelocationPages();
    EXPECT_EQ(PagesMapped(table, bytes), 0);
}

}  // namespace
}  // namespace zidu
