// One value in the encrypted store. The first byte picks the form: even, the rest is a plain
// value stored as the game stores it (so the readers of numbers and records see it); odd, the
// rest is the stored text itself, as a damaged file would hold it.
#include "game/core/DataManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StageSaveData.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    const auto file = std::filesystem::temp_directory_path() / ("fuzz_store_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    SecurityPlayerPrefs::Init({"fuzzkeyphrase", "fuzzvaluephrase", "fuzzsalt"}, file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        SecurityPlayerPrefs::SetString("value", payload);
    else
        SecurityPlayerPrefs::Store()->Set(SecurityPlayerPrefs::StoredKey("value"), payload);
    SecurityPlayerPrefs::GetInt("value", 7);
    SecurityPlayerPrefs::GetLong("value", 7);
    SecurityPlayerPrefs::GetFloat("value", 7);
    SecurityPlayerPrefs::GetBool("value", true);
    const std::string text = SecurityPlayerPrefs::GetString("value", "none");
    if (data[0] % 2 == 0 && !payload.empty() && payload.size() <= SecurityPlayerPrefs::MaxValueBytes / 2
        && engine::Files::IsValidUtf8(payload) && text != payload)
        __builtin_trap();
    DataManager::LoadFromPlayerPrefs<StageSaveData>("value");
    return 0;
}
