#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local size_t s_Count = 0;
}

size_t Vexlo::Bench::AllocationCount()
{
    return s_Count;
}

// The standard library's forms for arrays and without exceptions come through these.
void* operator new(size_t size)
{
    ++s_Count;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
