#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class AudioClip;

// Plays one clip at a time on its object; stops when the object is deactivated or destroyed.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // The clip Play starts, or none.
    AudioClip* Clip() const { return m_clip; }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    // Whether the clip starts again at its end.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Volume 0..1.
    float Volume() const { return m_volume; }
    // Also changes a voice already playing, so fades can be run by changing it every frame.
    void SetVolume(float volume);
    // Playback speed (1: as recorded).
    float Pitch() const { return m_pitch; }
    // Applies from the next Play.
    void SetPitch(float pitch) { m_pitch = pitch; }

    // Starts the clip from its beginning (stopping what this source played before).
    void Play();
    // Stops what it plays.
    void Stop();
    // True while its clip is sounding.
    bool IsPlaying() const;

    // Starts playing whenever the object becomes active.
    bool playOnAwake = false;

    // Reads "clip" (a clip name), "loop", "volume", "pitch" and "playOnAwake".
    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    AudioClip* m_clip = nullptr;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    AudioBackend::Voice m_voice;
};

} // namespace engine
