#pragma once

// Heap allocations made by the whole program so far; a binary that links
// AllocationCounter.cpp counts every operator new.
long AllocationCount();
