#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class AnimationClip;

// Plays one clip at a time by name, without states or parameters.
class ClipPlayer : public Component {
public:
    // Adds a clip it can play (the first one added is the default).
    void AddClip(const AnimationClip* clip);
    // Adds the clip at a resource path (animations/PATH.json); false when missing.
    bool AddClip(const std::string& path);
    // The clip of that name, or none.
    const AnimationClip* FindClip(const std::string& name) const;

    // Plays the named clip (the default one when empty) from its start; false when unknown.
    bool Play(const std::string& name = {});
    // Plays the named clip (the default one when empty) from this many seconds in, without
    // firing the events before that point; false when unknown.
    bool PlayFrom(float seconds, const std::string& name = {});
    // The clip Play() plays by default, or none.
    const AnimationClip* DefaultClip() const { return m_clips.empty() ? nullptr : m_clips.front(); }
    // Stops where it is; the pose stays.
    void Stop() { m_playing = nullptr; }
    bool IsPlaying() const { return m_playing != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Seconds into the clip now playing.
    float Time() const { return m_time; }

    // Play the default clip whenever the object becomes active.
    bool playAutomatically = false;
    float speed = 1.0f;

    // Moves time on, fires events and samples (OnLateFrame does it); a one-shot clip ends on its last pose.
    void Advance(float seconds);

    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnLateFrame() override;

private:
    std::vector<const AnimationClip*> m_clips;
    const AnimationClip* m_playing = nullptr;
    float m_time = 0;
    unsigned m_started = 0;
};

} // namespace engine
