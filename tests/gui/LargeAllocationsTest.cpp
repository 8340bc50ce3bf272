#include "gui/LargeAllocations.h"

#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool OwnAllocator = true;
#elif defined(__has_feature)
constexpr bool OwnAllocator = __has_feature(address_sanitizer);
#else
constexpr bool OwnAllocator = false;
#endif

// Stored through a volatile pointer, so that the compiler keeps every allocation.
void* volatile block = nullptr;

std::size_t MappedBlocks() {
    return mallinfo2().hblks;
}

} // namespace

// The clip buffers of a repaint of many spots: several MiB each, freed at once, the next one
// sometimes smaller than the last. Each must get a mapping of its own; one carved from the
// heap leaves a hole there when it is freed.
TEST(LargeAllocations, EveryLargeBlockGetsItsOwnMappingAfterALargerOneWasFreed) {
    if (OwnAllocator) GTEST_SKIP() << "the sanitizer's allocator maps blocks its own way";
    KeepLargeAllocationsOffHeap();
    constexpr std::size_t MiB = 1024 * 1024;
    const std::size_t sizes[] = {5 * MiB + 6000, 4 * MiB + 4096, 5 * MiB + 700000, 2 * MiB,
                                 std::size_t(OwnMappingFrom) + 16};
    for (const std::size_t size : sizes) {
        const std::size_t before = MappedBlocks();
        block = std::malloc(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(MappedBlocks(), before + 1) << "a block of " << size << " bytes";
        std::free(block);
        EXPECT_EQ(MappedBlocks(), before) << "a block of " << size << " bytes";
    }
}

// Small blocks stay on the heap: a mapping for each would cost a system call per allocation.
TEST(LargeAllocations, SmallBlocksStayOnTheHeap) {
    if (OwnAllocator) GTEST_SKIP() << "the sanitizer's allocator maps blocks its own way";
    KeepLargeAllocationsOffHeap();
    const std::size_t before = MappedBlocks();
    block = std::malloc(std::size_t(OwnMappingFrom) / 4);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MappedBlocks(), before);
    std::free(block);
}
