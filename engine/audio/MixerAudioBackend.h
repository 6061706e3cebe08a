#pragma once

#include "engine/audio/AudioBackend.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Plays through SDL_mixer. Short clips are decoded whole; a streamed clip (music) plays from its
// file on the mixer's one music stream, and is decoded whole only when it must overlap another.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the sound device; none (one information line) when there is no device.
    static std::unique_ptr<MixerAudioBackend> Open(int channels = 64);
    MixerAudioBackend(int frequency, int channelCount, int channels);
    ~MixerAudioBackend() override;

    int LoadClip(const std::string& name, const std::string& bytes) override;
    int StreamClip(const std::string& name, const std::filesystem::path& file) override;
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
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };
    // A decoded clip has a chunk; a streamed one has its music, and a chunk once it overlapped.
    struct Clip {
        Chunk chunk;
        std::unique_ptr<Mix_Music, MusicFree> music;
        std::filesystem::path file;
        float length = 0;
    };
    // The decoded samples of a clip, decoding a streamed one now; none when unreadable.
    Mix_Chunk* Decoded(int clip);
    Voice PlayStream(int clip, bool loop, float volume);
    bool IsStream(Voice voice) const { return voice.channel == static_cast<int>(m_generations.size()) - 1; }

    Mix_Chunk* Pitched(int clip, float pitch);
    bool Current(Voice voice) const;

    int m_frequency;
    int m_deviceChannels;
    std::vector<Clip> m_clips;
    // Resampled copies for pitches other than 1, by clip and pitch in hundredths.
    std::map<std::pair<int, int>, Chunk> m_pitched;
    // One per mixing channel, and one more for the music stream.
    std::vector<std::uint32_t> m_generations;
};

} // namespace engine
