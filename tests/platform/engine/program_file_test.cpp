#include "platform/engine/program_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>

namespace zidu {
namespace {

// Data of the program that it writes: its page is the process's own copy, which no file holds.
volatile int written = 1;

struct MappedPages {
    int readOnly = 0;
    int writable = 0;
};

// How many pages of the program's own segments the process has mapped in.
MappedPages ProgramPagesMapped() {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const int map = open("/proc/self/pagemap", O_RDONLY);
    MappedPages mapped;
    ForEachProgramSegment([&](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        if (segment.p_type != PT_LOAD) {
            return;
        }
        int& count = (segment.p_flags & PF_W) != 0 ? mapped.writable : mapped.readOnly;
        const std::uintptr_t begin = loadedAt + segment.p_vaddr;
        for (std::uintptr_t at = begin / page; at < (begin + segment.p_memsz) / page; ++at) {
            std::uint64_t entry = 0;
            if (pread(map, &entry, sizeof(entry), static_cast<off_t>(at * sizeof(entry))) ==
                sizeof(entry)) {
                count += static_cast<int>(entry >> 63);
            }
        }
    });
    close(map);
    return mapped;
}

TEST(ProgramFileTest, ItsCodeAndReadOnlyDataAreGivenBackAndWhatItWroteIsKept) {
    written = 42;
    const MappedPages before = ProgramPagesMapped();
    ASSERT_GT(before.readOnly, 256) << "the tests' code ran before this one";
    ReturnProgramPages();
    const MappedPages after = ProgramPagesMapped();
    EXPECT_LT(after.readOnly, before.readOnly / 4);
    EXPECT_GE(after.writable, before.writable);
    EXPECT_EQ(written, 42);
}

}  // namespace
}  // namespace zidu
