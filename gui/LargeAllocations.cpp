#include "gui/LargeAllocations.h"

#include <malloc.h>

void KeepLargeAllocationsOffHeap() {
    // A repaint of many small spots makes the painter allocate a clip buffer of the spots'
    // count times their height: several MiB, each time a little different in size. By
    // default glibc raises its mapping threshold to the largest block freed so far, so those
    // buffers come from the heap, where they leave holes that the next, larger one does not
    // fit: the heap grows for as long as the map keeps changing. A fixed threshold keeps them
    // out of the heap.
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
}
