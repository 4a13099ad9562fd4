#include "file/file_bytes.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace scoralis {

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t{2} << 20;

size_t roundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}

// An anonymous mapping of `bytes` (a multiple of kPage). From one huge page on, it starts on a
// huge-page boundary and is advised to use huge pages; the system may decline, and it then
// works as well with small pages.
char* mapBytes(size_t bytes) {
    if (bytes < kHugePage) {
        void* p =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<char*>(p);
    }
    // Map one huge page more and give back what lies before the boundary and after the end.
    const size_t mapped = bytes + kHugePage;
    void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    char* const base = static_cast<char*>(p);
    char* const start = reinterpret_cast<char*>(
        roundUp(reinterpret_cast<uintptr_t>(base), static_cast<uintptr_t>(kHugePage)));
    if (start > base)
        ::munmap(base, static_cast<size_t>(start - base));
    char* const end = start + bytes;
    if (end < base + mapped)
        ::munmap(end, static_cast<size_t>(base + mapped - end));
#ifdef MADV_HUGEPAGE
    (void)::madvise(start, bytes, MADV_HUGEPAGE);
#endif
    return start;
}

}  // namespace

FileBytes::~FileBytes() {
    release();
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void FileBytes::reserve(size_t n) {
    if (n <= capacity_)
        return;
    const size_t bytes = roundUp(n, kPage);
    if (bytes < n)
        throw std::bad_alloc();
    if (capacity_ == 0) {
        data_ = mapBytes(bytes);
    } else {
        // The system moves the pages themselves: nothing is copied.
        void* p = ::mremap(data_, capacity_, bytes, MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<char*>(p);
    }
    capacity_ = bytes;
}

void FileBytes::release() noexcept {
    if (capacity_ != 0)
        ::munmap(data_, capacity_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

}  // namespace scoralis
