#pragma once

// Heap allocations made by the whole program so far: a test or benchmark that links
// AllocationCounter.cpp replaces the global operator new and counts every call.
long AllocationCount();
