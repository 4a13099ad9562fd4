#pragma once
// A larger first growth of the heap, in huge pages where the system has them. Reading a large
// contest makes tens of thousands of allocations; on small pages the system faults in every
// 4 KiB of them one by one, which takes longer than the reading itself.

#include <cstddef>

namespace scoralis {

// Grows the heap by about `bytes` now and asks for huge pages on that part. Memory is only used
// as it is touched. Does nothing where the C library or the system offers no such thing. Call
// once, at the start of the program, before any thread starts.
void growHeapInHugePages(size_t bytes);

}  // namespace scoralis
