#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace engine {

// Plays nothing but remembers every call, for tests. A one-shot voice ends when its clip's
// length (over its pitch) has passed in real engine time; a looping one plays until stopped.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Stop, Volume, Pause, Resume };
    struct Call {
        Kind kind;
        std::string clip;
        bool loop = false;
        float volume = 0;
        float pitch = 1;
        Voice voice;
    };

    int LoadClip(const std::string& name, const std::string& bytes) override;
    float ClipLength(int clip) const override;
    Voice Play(int clip, bool loop, float volume, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(bool paused) override;

    // Every call so far, oldest first.
    const std::vector<Call>& Calls() const { return m_calls; }
    // Names of the clips started so far, in order.
    std::vector<std::string> PlayedClips() const;
    // Current volume of a voice (0 when unknown).
    float VolumeOf(Voice voice) const;
    // Forgets the calls (voices keep playing).
    void ClearCalls() { m_calls.clear(); }
    // Length given to clips whose data has no readable length.
    void SetDefaultLength(float seconds) { m_defaultLength = seconds; }

private:
    struct Clip {
        std::string name;
        float length = 0;
    };
    struct Playing {
        int clip = -1;
        bool loop = false;
        bool stopped = true;
        float volume = 0;
        float pitch = 1;
        double start = 0;
    };

    const Playing* Find(Voice voice) const;

    std::vector<Clip> m_clips;
    std::vector<Playing> m_voices;
    std::vector<Call> m_calls;
    float m_defaultLength = 1.0f;
    bool m_paused = false;
};

} // namespace engine
