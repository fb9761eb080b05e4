/*
 * Walks the program's own segments as the loader lists them, to give back the memory of those that
 * are not writable and to find the build id among the notes. ReturnProgramPages and ProgramBuild
 * both pass a callback to ForEachProgramSegment, which runs it before returning. On systems other
 * than Linux nothing is given back and the build id is empty.
 */
#include "platform/engine/program_file.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__linux__)
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zidu {

void ReturnPagesBetween(const void* begin, const void* end) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto* from = static_cast<const char*>(begin);
    const auto* to = static_cast<const char*>(end);
    // Rounds the start up and the end down, so only whole pages inside the range go. With
    // 4096-byte pages, 5000 to 13000 becomes 8192 to 12288. The outer remainder keeps an aligned
    // start in place.
    const char* first = from + (page - reinterpret_cast<std::uintptr_t>(from) % page) % page;
    const char* last = to - reinterpret_cast<std::uintptr_t>(to) % page;
    // A range without a whole page can cross over: 5000 to 6000 gives 8192 and 4096, a negative
    // length.
    if (last > first) {
        madvise(const_cast<char*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

#if defined(__linux__)
void ForEachProgramSegment(
    const std::function<void(const ElfW(Phdr) & segment, ElfW(Addr) loadedAt)>& visit) {
    using Visit = std::remove_reference_t<decltype(visit)>;
    dl_iterate_phdr(
        [](dl_phdr_info* program, size_t /*size*/, void* visitor) {
            for (int header = 0; header < program->dlpi_phnum; ++header) {
                (*static_cast<Visit*>(visitor))(program->dlpi_phdr[header], program->dlpi_addr);
            }
            return 1;  // the program itself comes first, and it alone
        },
        const_cast<void*>(static_cast<const void*>(&visit)));
}
#endif

void ReturnProgramPages() {
#if defined(__linux__)
    ForEachProgramSegment([](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        // Writable segments must stay: dropping their private pages would lose what was written to
        // them.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) {
            return;
        }
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
        const auto* begin = reinterpret_cast<const char*>(loadedAt + segment.p_vaddr);
        ReturnPagesBetween(begin, begin + segment.p_memsz);
    });
#endif
}

QByteArray ProgramBuild() {
    QByteArray build;
#if defined(__linux__)
    ForEachProgramSegment([&](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        if (segment.p_type != PT_NOTE) {
            return;
        }
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
        const auto* note = reinterpret_cast<const char*>(loadedAt + segment.p_vaddr);
        for (const char* end = note + segment.p_memsz; note + sizeof(ElfW(Nhdr)) <= end;) {
            const auto& head = *reinterpret_cast<const ElfW(Nhdr)*>(note);
            const char* name = note + sizeof(head);
            // Names and contents are padded to 4 bytes, so a size of 5 takes up 8.
            const char* content = name + ((head.n_namesz + 3) & ~3U);
            if (head.n_type == NT_GNU_BUILD_ID && head.n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0) {
                build = QByteArray(content, static_cast<qsizetype>(head.n_descsz));
            }
            note = content + ((head.n_descsz + 3) & ~3U);
        }
    });
#endif
    return build;
}

}  // namespace zidu
