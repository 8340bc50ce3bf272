#pragma once

// Makes every large heap block get a mapping of its own, returned to the system when it is
// freed. Call once, first thing in main.
void KeepLargeAllocationsOffHeap();

// The size from which a block gets its own mapping: glibc's own starting value, kept fixed.
inline constexpr int OwnMappingFrom = 128 * 1024;
