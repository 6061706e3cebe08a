#pragma once

namespace engine {

// The program's memory as the system sees it.
class Memory {
public:
    // Hands heap pages that were freed (a screen's build, a burst of effects) back to the
    // system instead of keeping them for later use.
    static void ReleaseFreed();
    // Gives blocks of a quarter megabyte or more (texture pages, decoded pictures) a mapping
    // of their own, so freeing one hands it back at once instead of leaving a hole in the heap that
    // later blocks grow around. Every engine asks for it; calling it again changes nothing.
    static void KeepLargeBlocksApart();
    // Resident memory now and at its highest so far, in MiB (0 where the system does not tell).
    static double ResidentMiB();
    static double PeakResidentMiB();
};

} // namespace engine
