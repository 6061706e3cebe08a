#include "engine/core/Memory.h"

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// A "Name:   1234 kB" line of the kernel's status of this process, in MiB.
double StatusMiB(const char* name)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}

} // namespace

void Memory::ReleaseFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // A fixed threshold: left to itself the allocator raises it each time a large block is
    // freed, and the next pictures then come from the heap. A quarter of a megabyte takes in
    // texture pages, long printed labels and decoded sounds; smaller blocks stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

double Memory::ResidentMiB() { return StatusMiB("VmRSS"); }

double Memory::PeakResidentMiB() { return StatusMiB("VmHWM"); }

} // namespace engine
