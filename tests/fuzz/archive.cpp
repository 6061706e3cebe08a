// A packed resource archive: opened with the password, bounded, and read as a stage.
#include "game/core/DataManager.h"
#include "game/core/ZipManager.h"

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
    // The corpus archives are packed with this password.
    static const std::string code = ZipManager::PasswordCode("fuzz");
    std::optional<std::string> text = ZipManager::UnZipText({reinterpret_cast<const char*>(data), size}, code,
                                                            DataManager::MaxRecordBytes);
    if (text) {
        std::string fault;
        DataManager::Parse<Stage>(*text, fault);
    }
    return 0;
}
