#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer: every clip is decoded whole, so music tracks can overlap in a cross-fade.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the sound device; none (one information line) when there is no device.
    static std::unique_ptr<MixerAudioBackend> Open(int channels = 64);
    MixerAudioBackend(int frequency, int channelCount, int channels);
    ~MixerAudioBackend() override;

    int LoadClip(const std::string& name, const std::string& bytes) override;
    float ClipLength(int clip) const override;
    Voice Play(int clip, bool loop, float volume, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(bool paused) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

    Mix_Chunk* Pitched(int clip, float pitch);
    bool Current(Voice voice) const;

    int m_frequency;
    int m_deviceChannels;
    std::vector<Chunk> m_clips;
    // Resampled copies for pitches other than 1, by clip and pitch in hundredths.
    std::map<std::pair<int, int>, Chunk> m_pitched;
    std::vector<std::uint32_t> m_generations;
};

} // namespace engine
