#include "engine/audio/NullAudioBackend.h"

#include <SDL.h>

namespace engine {

float NullAudioBackend::WavLength(const std::string& bytes)
{
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return 0;
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &audio, &buffer, &length))
        return 0;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(audio.format) / 8 * audio.channels;
    if (frameBytes <= 0 || audio.freq <= 0)
        return 0;
    return static_cast<float>(length / frameBytes) / static_cast<float>(audio.freq);
}

int NullAudioBackend::LoadClip(const std::string&, const std::string& bytes)
{
    if (bytes.empty())
        return -1;
    m_lengths.push_back(WavLength(bytes));
    return static_cast<int>(m_lengths.size()) - 1;
}

float NullAudioBackend::ClipLength(int clip) const
{
    return clip >= 0 && clip < static_cast<int>(m_lengths.size()) ? m_lengths[clip] : 0;
}

} // namespace engine
