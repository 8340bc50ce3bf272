#pragma once

// Counts the heap allocations of the program between Start and Stop. Linking
// AllocationCounter.cpp replaces the global operator new.
namespace AllocationCounter {
void Start();
// Stops counting and returns the allocations since Start.
long Stop();
} // namespace AllocationCounter
