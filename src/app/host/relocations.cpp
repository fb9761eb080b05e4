#include "app/host/relocations.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace zidu {

void ReturnRelocationPages() {
#if defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* program, size_t /*size*/, void* /*unused*/) {
            for (int header = 0; header < program->dlpi_phnum; ++header) {
                const ElfW(Phdr)& part = program->dlpi_phdr[header];
                if (part.p_type != PT_DYNAMIC) {
                    continue;
                }
                std::uintptr_t begin = 0;
                std::uintptr_t bytes = 0;
                for (const auto* entry =
                         reinterpret_cast<const ElfW(Dyn)*>(program->dlpi_addr + part.p_vaddr);
                     entry->d_tag != DT_NULL; ++entry) {
                    begin = entry->d_tag == DT_RELA ? entry->d_un.d_ptr : begin;
                    bytes = entry->d_tag == DT_RELASZ ? entry->d_un.d_val : bytes;
                }
                // The dynamic linker may have made the address absolute as it loaded the program.
                if (begin != 0 && begin < program->dlpi_addr) {
                    begin += program->dlpi_addr;
                }
                const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
                const std::uintptr_t first = (begin + page - 1) / page * page;
                const std::uintptr_t last = (begin + bytes) / page * page;
                if (begin != 0 && last > first) {
                    madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
                }
            }
            return 1;  // the program itself comes first, and it alone
        },
        nullptr);
#endif
}

}  // namespace zidu
