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
    volume_ = volume;
    if (voice_.Valid())
        AudioBackend::Current().SetVolume(voice_, volume);
}

void AudioSource::Play()
{
    Stop();
    if (!clip_)
        return;
    voice_ = AudioBackend::Current().Play(clip_->Id(), loop_, volume_, pitch_);
}

void AudioSource::Stop()
{
    if (voice_.Valid())
        AudioBackend::Current().Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const
{
    return voice_.Valid() && AudioBackend::Current().IsPlaying(voice_);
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
        clip_ = AudioClip::Get(fields.String("clip"));
    loop_ = fields.Bool("loop", loop_);
    volume_ = fields.Float("volume", volume_);
    pitch_ = fields.Float("pitch", pitch_);
    playOnAwake = fields.Bool("playOnAwake", playOnAwake);
}

void AudioSource::OnRelease() { Stop(); }

} // namespace engine
