#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/core/Sound.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}

// Plays every sound of the game by clip name: overlapping effects from a fixed pool of
// sources, and one music track at a time with optional cross-fades.
class SoundManager : public Singleton<SoundManager> {
public:
    int m_maxSound = 30;
    float m_attenuate = 0.7f;
    float m_EffectVolume = 1.0f;
    float m_BGMVolume = 1.0f;

    // Music switch; turning it off here does not stop the music (callers do).
    bool isBGM() const { return m_isBGM; }
    void isBGM(bool on) { m_isBGM = on; }
    // Effects switch.
    bool isEffect() const { return m_isEffect; }
    void isEffect(bool on) { m_isEffect = on; }
    // Whether a music track is current.
    bool isBGMPlaying() const { return m_isBGMPlaying; }
    bool isFading() const { return m_isFading; }

    // Plays an effect by clip name; volume 0 or less means the effect volume.
    void PlayEffect(const std::string& clip, bool loop = false, float volume = 0.0f, float pitch = 1.0f);
    // Stops the source that plays this clip's latest start.
    void StopEffect(const std::string& clipName);
    // Makes a track the current music, cross-faded when asked; volume 0 or less means the music volume.
    void PlayBGM(const std::string& clip, bool loop = true, bool useFade = true, float volume = 0.0f);
    // Stops the current music, faded out over fadetime when asked.
    void StopBGM(bool useFade, float fadetime = 0.5f);

    // The current music, or none.
    const Sound* CurrentBGM() const { return m_curBGM; }
    // The pool of sources, in creation order.
    const std::vector<engine::AudioSource*>& AudioSources() const { return m_audioSoure; }
    // Sources started and not yet seen finished, oldest first.
    const std::vector<engine::AudioSource*>& UsedAudioSources() const { return m_useAudioSoure; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnRelease() override;

private:
    // A running music fade: what it fades out, what it fades in and to what volume.
    struct Fade {
        engine::TweenHandle tween;
        Sound* outgoing = nullptr;
        Sound* incoming = nullptr;
        bool incomingStarted = false;
        float volume = 0.0f;
    };

    bool SoundPlay(Sound* sound, bool loop, float volume, float pitch);
    void SoundStop(Sound* sound);
    void Attenuate(engine::AudioClip* clip, float volume);
    engine::AudioSource* FreeSource();
    Sound* Find(const std::string& name);
    // Finishes a running fade at once: what fades out stops, what fades in gets its volume.
    void EndFade();

    bool m_isBGM = true;
    bool m_isEffect = true;
    bool m_isBGMPlaying = false;
    bool m_isFading = false;
    Sound* m_curBGM = nullptr;
    std::map<std::string, Sound, std::less<>> m_soundData;
    std::vector<engine::AudioSource*> m_audioSoure;
    std::vector<engine::AudioSource*> m_useAudioSoure;
    Fade m_fade;
};
