#pragma once
// The bytes of a file read whole, in memory of their own. A large buffer asks the system for
// huge pages (one page fault per 2 MiB instead of one per 4 KiB, which is most of the time of
// reading a large contest), and nothing is zeroed before the read fills it.

#include <cstddef>
#include <string>
#include <string_view>

namespace scoralis {

class FileBytes {
  public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    const char* data() const noexcept { return data_; }
    char* data() noexcept { return data_; }
    size_t size() const noexcept { return size_; }
    size_t capacity() const noexcept { return capacity_; }
    std::string_view view() const noexcept { return {data_, size_}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }

    // Room for at least n bytes, keeping the first size() of them; the bytes past size() are
    // unspecified. Throws std::bad_alloc when the system has no memory for it.
    void reserve(size_t n);
    // n at most capacity(): the first n bytes are the contents.
    void setSize(size_t n) noexcept { size_ = n; }

  private:
    void release() noexcept;

    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;  // bytes of the mapping behind data_ (0: none)
};

}  // namespace scoralis
