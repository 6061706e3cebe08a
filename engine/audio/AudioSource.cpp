/*
 * Holds one voice handle and forwards to the current AudioBackend. Play, deactivation, release and
 * destruction all go through Stop, so a source keeps at most one voice. Volume reaches a sounding
 * voice at once, while clip, loop and pitch are only read at the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/io/TemplateFields.h"

namespace engine {

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetVolume(float volume)
{
    m_volume = volume;
    if (m_voice.Valid())
        AudioBackend::Current().SetVolume(m_voice, volume);
}

void AudioSource::Play()
{
    Stop();
    if (!m_clip)
        return;
    m_voice = AudioBackend::Current().Play(m_clip->Id(), m_loop, m_volume, m_pitch);
}

void AudioSource::Stop()
{
    if (m_voice.Valid())
        AudioBackend::Current().Stop(m_voice);
    // Dropping the handle makes a repeated Stop, as on deactivation and then destruction, skip the
    // backend.
    m_voice = {};
}

bool AudioSource::IsPlaying() const
{
    return m_voice.Valid() && AudioBackend::Current().IsPlaying(m_voice);
}

void AudioSource::OnActivate()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDeactivate() { Stop(); }

void AudioSource::Load(const TemplateFields& fields)
{
    if (fields.Has("clip"))
        m_clip = AudioClip::Get(fields.String("clip"));
    m_loop = fields.Bool("loop", m_loop);
    m_volume = fields.Float("volume", m_volume);
    m_pitch = fields.Float("pitch", m_pitch);
    playOnAwake = fields.Bool("playOnAwake", playOnAwake);
}

void AudioSource::OnRelease() { Stop(); }

} // namespace engine
