#include "app/host/relocations.h"

#include <cstdint>

#include "platform/engine/program_file.h"

namespace zidu {

void ReturnRelocationPages() {
#if defined(__linux__)
    ForEachProgramSegment([](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        if (segment.p_type != PT_DYNAMIC) {
            return;
        }
        std::uintptr_t begin = 0;
        std::uintptr_t bytes = 0;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(loadedAt + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            begin = entry->d_tag == DT_RELA ? entry->d_un.d_ptr : begin;
            bytes = entry->d_tag == DT_RELASZ ? entry->d_un.d_val : bytes;
        }
        // The dynamic linker may have made the address absolute as it loaded the program.
        if (begin != 0 && begin < loadedAt) {
            begin += loadedAt;
        }
        if (begin != 0) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): as above
            const auto* table = reinterpret_cast<const char*>(begin);
            ReturnPagesBetween(table, table + bytes);
        }
    });
#endif
}

}  // namespace zidu
