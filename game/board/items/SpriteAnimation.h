#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

// Plays a list of board sprites on the sprite renderer of its object, once or looping.
class SpriteAnimation : public engine::Component {
public:
    // Frames by sprite name; the list given last is the one played.
    void SetFrames(const std::vector<std::string>& frames);
    const std::vector<std::string>& Frames() const { return m_frames; }
    // Frames per second and looping for the next Play.
    float m_FramePerSec = 16.0f;
    bool m_Loop = false;

    // Plays from the first frame.
    void Play();
    // Stops where it is; the frame shown stays.
    void Pause();
    // True from Play until Pause or the last frame of a one-shot run.
    bool IsPlaying() const { return m_playing; }
    // Index of the frame shown.
    int Frame() const { return m_frame; }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(int frame);

    engine::SpriteRenderer* m_renderer = nullptr;
    std::vector<std::string> m_frames;
    bool m_playing = false;
    int m_frame = 0;
    float m_elapsed = 0;
};
