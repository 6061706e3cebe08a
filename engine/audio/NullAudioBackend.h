#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace engine {

// Plays nothing; used where no sound device can be opened. Clip lengths are still known.
class NullAudioBackend : public AudioBackend {
public:
    int LoadClip(const std::string& name, const std::string& bytes) override;
    // Reads only the file's header for its length.
    int StreamClip(const std::string& name, const std::filesystem::path& file) override;
    float ClipLength(int clip) const override;
    Voice Play(int, bool, float, float) override { return {}; }
    void Stop(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetVolume(Voice, float) override {}
    void SetPaused(bool) override {}

    // Length in seconds of a WAV file's samples; 0 for other formats or bad data.
    static float WavLength(const std::string& bytes);
    // The same for a file, reading no more of it than its header where the samples are plain.
    static float WavFileLength(const std::filesystem::path& file);

private:
    std::vector<float> m_lengths;
};

} // namespace engine
