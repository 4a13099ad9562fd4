// Reading a file whole into its own buffer: every byte as it is on disk, whatever the size
// (small pages, huge pages and the sizes either side of them), and the buffer keeping what it
// holds when it grows or moves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "file/contest_reader.h"
#include "file/file_bytes.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::TempDir;

std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

TEST(FileBytes, AFileIsReadWholeAtEverySize) {
    TempDir dir;
    constexpr size_t kHuge = size_t{2} << 20;
    for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, kHuge - 1,
                        kHuge, kHuge + 1, 5 * kHuge + 3}) {
        SCOPED_TRACE(size);
        const std::string path = dir.file("f" + std::to_string(size));
        const std::string bytes = randomBytes(size, static_cast<unsigned>(size));
        testing::writeFileBytes(path, bytes);
        const auto read = readWholeFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(read->view() == bytes);
    }
}

TEST(FileBytes, GrowingAndMovingKeepsTheBytes) {
    const std::string start = randomBytes(10000, 7);
    FileBytes bytes;
    EXPECT_TRUE(bytes.view().empty());
    bytes.reserve(start.size());
    std::copy(start.begin(), start.end(), bytes.data());
    bytes.setSize(start.size());
    // From small pages into a huge-page size, and on past it.
    for (size_t room : {size_t{3} << 20, size_t{9} << 20}) {
        bytes.reserve(room);
        ASSERT_GE(bytes.capacity(), room);
        EXPECT_TRUE(bytes.view() == start);
        bytes.data()[room - 1] = 'x';  // the whole room is writable
    }
    bytes.reserve(10);  // never shrinks
    EXPECT_GE(bytes.capacity(), size_t{9} << 20);

    FileBytes moved(std::move(bytes));
    EXPECT_TRUE(moved.view() == start);
    EXPECT_EQ(bytes.size(), 0u);
    FileBytes assigned;
    assigned.reserve(100);
    assigned = std::move(moved);
    EXPECT_TRUE(assigned.view() == start);
    EXPECT_EQ(assigned.str(), start);
}

}  // namespace
}  // namespace scoralis
