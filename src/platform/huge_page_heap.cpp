#include "platform/huge_page_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace scoralis {

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)

void growHeapInHugePages(size_t bytes) {
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    // Below the size the C library maps on its own, so that the blocks come from the heap.
    constexpr size_t kBlock = 64 << 10;
    constexpr int kMostBlocks = 16;
    constexpr int kUsualTopPad = 128 << 10;
    if (bytes > (size_t{1} << 30))
        return;
    // The grown part is kept when it is freed again, and only this growth is larger than usual:
    // under a memory limit that refuses it, the heap goes on growing in the usual small steps.
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes)) != 1 ||
        mallopt(M_TOP_PAD, static_cast<int>(bytes)) != 1)
        return;
    char* const before = static_cast<char*>(sbrk(0));
    // The first block past the heap's free end makes it grow.
    void* blocks[kMostBlocks] = {};
    int taken = 0;
    while (taken < kMostBlocks && static_cast<char*>(sbrk(0)) == before) {
        blocks[taken] = std::malloc(kBlock);
        if (!blocks[taken])
            break;
        ++taken;
    }
    char* const after = static_cast<char*>(sbrk(0));
    (void)mallopt(M_TOP_PAD, kUsualTopPad);
    for (int i = 0; i < taken; ++i)
        std::free(blocks[i]);
    if (after <= before)
        return;
    const uintptr_t start =
        (reinterpret_cast<uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(after) & ~(kHugePage - 1);
    if (end > start)
        (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

#else

void growHeapInHugePages(size_t) {}

#endif

}  // namespace scoralis
