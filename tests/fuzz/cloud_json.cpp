// A cloud saved game as the service hands it back: read and checked in full.
#include "game/core/GameData.h"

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
    std::optional<GameData> copy = GameData::FromCloudJson({reinterpret_cast<const char*>(data), size}, fault);
    if (copy && !GameData::FromCloudJson(copy->ToCloudJson(), fault))
        __builtin_trap();
    return 0;
}
