#pragma once

namespace engine {

// The program's memory as the system sees it.
class Memory {
public:
    // Hands heap pages that were freed (a screen's build, a burst of effects) back to the
    // system instead of keeping them for later use.
    static void ReleaseFreed();
    // Resident memory now and at its highest so far, in MiB (0 where the system does not tell).
    static double ResidentMiB();
    static double PeakResidentMiB();
};

} // namespace engine
