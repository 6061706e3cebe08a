#pragma once

#include <cstdint>

// Counts every operator new of the bench program, so a benchmark can tell how many
// allocations a frame makes.
struct AllocationCounter {
    // Allocations made so far by the whole program.
    static std::uint64_t Count();
};
