// A stage as the editor writes it: parsed and checked as the loader does, and written back.
#include "game/core/DataManager.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string fault;
    std::optional<Stage> stage = DataManager::Parse<Stage>({reinterpret_cast<const char*>(data), size}, fault);
    if (stage) {
        // What was accepted must survive its own round trip.
        std::optional<Stage> again = DataManager::Parse<Stage>(DataManager::Serialize(*stage), fault);
        if (!again)
            __builtin_trap();
    }
    return 0;
}
