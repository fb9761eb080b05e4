#include "app/host/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zidu {

// Each thread that allocates would otherwise get an arena of its own, up to eight a core, which
// keeps its free pages: the painters, the type loader and the audio thread held 9 MB in theirs at
// the table, 3 MB more than the same objects take in one heap; the few threads that allocate at
// once rarely contend. A block of a megabyte or more (a painting, a clip's samples) is mapped on
// its own, so that it goes back to the system when freed, not into a gap of the heap; glibc's
// threshold would otherwise climb to the largest block freed. Smaller ones, as a frame's, stay in
// the heap, which trims its top past twice that.
void SetUpHeap() {
#if defined(__GLIBC__)
    constexpr int kMappedBlockBytes = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kMappedBlockBytes);
#endif
}

void ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace zidu
