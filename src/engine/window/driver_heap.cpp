#include "engine/window/driver_heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine
{

#ifdef __GLIBC__

namespace
{

// Address space only: a page costs memory once it has been used.
constexpr int kReservedBytes = 256 << 20;
constexpr int kLargestHeapBlock = 32 << 20;

// Memory that went back to the system would be faulted in again, which makes a busy frame three times as long.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 2 * kReservedBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // So that what one thread has freed serves the others.
    mallopt(M_ARENA_MAX, 1);
}

// Page by page, touching new memory is most of what a first picture costs. Where the system declines, nothing changes.
void GrowInHugePages()
{
    const auto pageBytes = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(sbrk(0)) / pageBytes * pageBytes;
    mallopt(M_TOP_PAD, kReservedBytes);
    void* volatile makesHeapGrow = std::malloc(kLargestHeapBlock / 2);
    std::free(makesHeapGrow);
    madvise(reinterpret_cast<void*>(start), reinterpret_cast<uintptr_t>(sbrk(0)) - start, MADV_HUGEPAGE);
}

} // namespace

void PrepareHeapForDriver()
{
    KeepFreedMemory();
    GrowInHugePages();
}

#else

void PrepareHeapForDriver() {}

#endif

} // namespace Engine
