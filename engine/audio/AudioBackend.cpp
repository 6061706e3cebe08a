#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Slot()
{
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

} // namespace

AudioBackend& AudioBackend::Current()
{
    if (!Slot())
        Slot() = std::make_unique<NullAudioBackend>();
    return *Slot();
}

void AudioBackend::Set(std::unique_ptr<AudioBackend> backend)
{
    // Clips belong to the backend that decoded them.
    AudioClip::UnloadAll();
    Slot() = std::move(backend);
}

} // namespace engine
