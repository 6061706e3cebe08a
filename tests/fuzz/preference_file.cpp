// The preference file as found on disk: loaded (or set aside), read, changed and saved.
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Folder()
{
    // The process id keeps fuzzers running side by side from wiping each other's folder.
    static const fs::path folder = fs::temp_directory_path() / ("fuzz_preferences_" + std::to_string(::getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Clearing the folder keeps a file set aside for an earlier input from reaching this one.
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path file = Folder() / "preferences.json";
    engine::Files::WriteBytes(file, {reinterpret_cast<const char*>(data), size});
    {
        // The inner scope ends this store before the file is opened again, so the second one can
        // only learn the value from disk.
        engine::PreferenceFile store(file);
        for (const std::string& key : store.Keys())
            store.Get(key);
        store.Set("fuzz", "value");
        if (!store.Save())
            __builtin_trap();
    }
    // What was saved reads back whole.
    engine::PreferenceFile again(file);
    // A missing key compares unequal too, so it traps just like a wrong value.
    if (again.Get("fuzz") != std::optional<std::string>("value") || again.SetAsidePath())
        __builtin_trap();
    return 0;
}
