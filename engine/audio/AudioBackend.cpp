/*
 * Keeps the process's one audio backend in a slot, and gives backends without streaming a fallback
 * that reads the whole file and decodes it.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Slot()
{
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

} // namespace

int AudioBackend::StreamClip(const std::string& name, const std::filesystem::path& file)
{
    auto bytes = Files::ReadBytes(file);
    return bytes ? LoadClip(name, *bytes) : -1;
}

AudioBackend& AudioBackend::Current()
{
    if (!Slot())
        Slot() = std::make_unique<NullAudioBackend>();
    return *Slot();
}

// Null empties the slot, and the next Current() puts a silent backend there. Clips are dropped
// while the old backend still exists.
void AudioBackend::Set(std::unique_ptr<AudioBackend> backend)
{
    // Clips belong to the backend that decoded them.
    AudioClip::UnloadAll();
    Slot() = std::move(backend);
}

} // namespace engine
