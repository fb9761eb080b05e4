#include "platform/engine/program_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/pages_mapped.h"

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
    MappedPages mapped;
    ForEachProgramSegment([&](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        if (segment.p_type == PT_LOAD) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
            const auto* begin = reinterpret_cast<const void*>(loadedAt + segment.p_vaddr);
            ((segment.p_flags & PF_W) != 0 ? mapped.writable : mapped.readOnly) +=
                PagesMapped(begin, segment.p_memsz);
        }
    });
    return mapped;
}

// Reads the byte at `at`, which may lie in the padding that the address sanitizer keeps poisoned
// between the program's constants.
__attribute__((no_sanitize("address"))) void ReadByteAt(ElfW(Addr) at) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers
    static_cast<void>(*reinterpret_cast<const volatile char*>(at));
}

// Reads a byte of each page of the program's read-only segments, so that each is mapped in.
void TouchReadOnlyPages() {
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    ForEachProgramSegment([&](const ElfW(Phdr) & segment, ElfW(Addr) loadedAt) {
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) {
            return;
        }
        const ElfW(Addr) begin = loadedAt + segment.p_vaddr;
        for (ElfW(Addr) at = begin; at < begin + segment.p_memsz; at += page) {
            ReadByteAt(at);
        }
    });
}

TEST(ProgramFileTest, ItsCodeAndReadOnlyDataAreGivenBackAndWhatItWroteIsKept) {
    written = 42;
    TouchReadOnlyPages();
    const MappedPages before = ProgramPagesMapped();
    ASSERT_GT(before.readOnly, 256);
    ReturnProgramPages();
    const MappedPages after = ProgramPagesMapped();
    EXPECT_LT(after.readOnly, before.readOnly / 4);
    EXPECT_GE(after.writable, before.writable);
    EXPECT_EQ(written, 42);
}

}  // namespace
}  // namespace zidu
