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
    AudioClip* Clip() const { return clip_; }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    // Whether the clip starts again at its end.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Volume 0..1.
    float Volume() const { return volume_; }
    // Also changes a voice already playing, so fades can be run by changing it every frame.
    void SetVolume(float volume);
    // Playback speed (1: as recorded).
    float Pitch() const { return pitch_; }
    // Applies from the next Play.
    void SetPitch(float pitch) { pitch_ = pitch; }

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
    AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    AudioBackend::Voice voice_;
};

} // namespace engine
