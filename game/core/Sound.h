#pragma once

#include <cstdint>

namespace engine {
class AudioClip;
class AudioSource;
}

// One clip the sound manager can play, with the source now playing it.
class Sound {
public:
    engine::AudioClip* m_clip = nullptr;
    engine::AudioSource* m_playAudio = nullptr;
    // Scaled time of the last start.
    float m_playStartTime = -1.0f;
    // Frame of the last start; one start per clip per frame. Scaled time stands still while
    // the game is paused, so it cannot tell frames apart.
    std::uint64_t m_playFrame = UINT64_MAX;

    // Whether m_playAudio still plays this clip (a pooled source may have moved on to another).
    bool IsPlayedBy(const engine::AudioSource* source) const;
};
