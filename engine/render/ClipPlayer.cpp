/*
 * Runs one clip at a time on the component's object. Play() picks the clip and poses the object at
 * time 0; after that each late frame calls Advance(), which fires the events passed and then
 * samples the new pose. Event handlers may call back into the player, so m_playing and m_started
 * together tell whether the run being advanced is still the current one.
 */
#include "engine/render/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::AddClip(const AnimationClip* clip)
{
    if (clip)
        m_clips.push_back(clip);
}

bool ClipPlayer::AddClip(const std::string& path)
{
    const AnimationClip* clip = AnimationClip::Find(path);
    AddClip(clip);
    return clip != nullptr;
}

const AnimationClip* ClipPlayer::FindClip(const std::string& name) const
{
    for (const auto* c : m_clips)
        if (c->Name() == name)
            return c;
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name)
{
    const AnimationClip* clip = name.empty() ? (m_clips.empty() ? nullptr : m_clips.front()) : FindClip(name);
    if (!clip) {
        Log::EngineError("clip player on '" + GetObject().Name() + "' has no clip " + (name.empty() ? "(default)" : name));
        return false;
    }
    m_playing = clip;
    m_time = 0;
    // Changes on each successful start, so Advance() notices a restart of the same clip, which
    // leaves m_playing equal.
    ++m_started;
    clip->Sample(GetObject(), 0);
    return true;
}

bool ClipPlayer::PlayFrom(float seconds, const std::string& name)
{
    if (!Play(name))
        return false;
    float length = m_playing->Length();
    // Clamped to the clip: 3 seconds into a 2 second clip starts at 2. Play() has reset the time
    // to 0, and jumping here bypasses FireEventsAlong(), so earlier events stay silent.
    m_time = std::clamp(seconds, 0.0f, length > 0 ? length : 0.0f);
    m_playing->Sample(GetObject(), m_time);
    return true;
}

bool ClipPlayer::IsPlaying(const std::string& name) const
{
    return m_playing && m_playing->Name() == name;
}

void ClipPlayer::Advance(float seconds)
{
    if (!m_playing)
        return;
    const AnimationClip* clip = m_playing;
    float length = clip->Length();
    float after = m_time + seconds * speed;
    unsigned pass = m_started;
    // Passed along with the events so the run can be checked while they fire; the pointer reveals
    // a Stop(), the counter a restart.
    auto still = [this, pass, clip] { return pass == m_started && m_playing == clip; };
    clip->FireEventsAlong(GetObject(), m_time, after, still);
    if (pass != m_started || m_playing != clip)
        return; // an event started or stopped a clip
    // Not wrapped for a looping clip: at 5 seconds into a 2 second loop, m_time stays 5 and the
    // pose is sampled at 1.
    m_time = after;
    if (clip->Loop() && length > 0) {
        clip->Sample(GetObject(), std::fmod(m_time, length));
    } else if (m_time >= length) {
        // Sampling at exactly the length gives the last pose even when the frame overshot it.
        clip->Sample(GetObject(), length);
        m_playing = nullptr;
    } else {
        clip->Sample(GetObject(), m_time);
    }
}

void ClipPlayer::OnActivate()
{
    if (playAutomatically && !m_clips.empty())
        Play();
}

void ClipPlayer::OnLateFrame() { Advance(engine::Time::Delta()); }

void ClipPlayer::Load(const TemplateFields& fields)
{
    const auto& json = fields.Json();
    if (auto clips = json.find("clips"); clips != json.end() && clips->is_array())
        for (const auto& c : *clips)
            if (c.is_string())
                AddClip(c.get<std::string>());
    playAutomatically = fields.Bool("playAutomatically", playAutomatically);
    speed = fields.Float("speed", speed);
}

} // namespace engine
