/*
 * Simulates playback by bookkeeping: Play adds an entry to m_voices with its start time, and
 * IsPlaying compares the time since then with the clip's length. Calls that name a known clip or
 * voice are also appended to m_calls with the state they left, while unknown ones are ignored and
 * leave no record. Voices are not removed when they stop, so their handles stay valid for
 * VolumeOf.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {

int RecordingAudioBackend::LoadClip(const std::string& name, const std::string& bytes)
{
    float length = NullAudioBackend::WavLength(bytes);
    // Test data often has no readable WAV length; the default then keeps its voices playing for a
    // while instead of ending at once. A later SetDefaultLength does not change clips already
    // loaded.
    m_clips.push_back({name, length > 0 ? length : m_defaultLength});
    return static_cast<int>(m_clips.size()) - 1;
}

float RecordingAudioBackend::ClipLength(int clip) const
{
    return clip >= 0 && clip < static_cast<int>(m_clips.size()) ? m_clips[clip].length : 0;
}

AudioBackend::Voice RecordingAudioBackend::Play(int clip, bool loop, float volume, float pitch)
{
    if (clip < 0 || clip >= static_cast<int>(m_clips.size()))
        return {};
    Playing p{clip, loop, false, volume, pitch, Time::RealPrecise()};
    m_voices.push_back(p);
    // The channel is the index in m_voices. Entries are never reused, so the generation can stay
    // at 1.
    Voice v{static_cast<int>(m_voices.size()) - 1, 1};
    m_calls.push_back({Kind::Play, m_clips[clip].name, loop, volume, pitch, v});
    return v;
}

const RecordingAudioBackend::Playing* RecordingAudioBackend::Find(Voice voice) const
{
    if (voice.channel < 0 || voice.channel >= static_cast<int>(m_voices.size()))
        return nullptr;
    return &m_voices[voice.channel];
}

void RecordingAudioBackend::Stop(Voice voice)
{
    const Playing* p = Find(voice);
    if (!p)
        return;
    // Find returns a const pointer into m_voices, so the change goes through the index instead. A
    // voice that already ended is still recorded as stopped.
    m_voices[voice.channel].stopped = true;
    m_calls.push_back({Kind::Stop, m_clips[p->clip].name, p->loop, p->volume, p->pitch, voice});
}

bool RecordingAudioBackend::IsPlaying(Voice voice) const
{
    const Playing* p = Find(voice);
    if (!p || p->stopped)
        return false;
    if (p->loop || m_paused)
        return true;
    // A 2 second clip at pitch 2 ends after 1 second; a pitch of zero or less counts as 1, which
    // avoids dividing by zero.
    float pitch = p->pitch > 0 ? p->pitch : 1.0f;
    return Time::RealPrecise() - p->start < m_clips[p->clip].length / pitch;
}

void RecordingAudioBackend::SetVolume(Voice voice, float volume)
{
    const Playing* p = Find(voice);
    if (!p)
        return;
    m_voices[voice.channel].volume = volume;
    m_calls.push_back({Kind::Volume, m_clips[p->clip].name, p->loop, volume, p->pitch, voice});
}

void RecordingAudioBackend::SetPaused(bool paused)
{
    m_paused = paused;
    m_calls.push_back({paused ? Kind::Pause : Kind::Resume, {}, false, 0, 1, {}});
}

std::vector<std::string> RecordingAudioBackend::PlayedClips() const
{
    std::vector<std::string> names;
    for (const Call& c : m_calls)
        if (c.kind == Kind::Play)
            names.push_back(c.clip);
    return names;
}

float RecordingAudioBackend::VolumeOf(Voice voice) const
{
    const Playing* p = Find(voice);
    return p ? p->volume : 0;
}

} // namespace engine
