#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"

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

void AudioSource::OnDeactivate() { Stop(); }

void AudioSource::OnRelease() { Stop(); }

} // namespace engine
