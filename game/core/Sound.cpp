/*
 * Tells whether a pooled source is still playing this entry's clip; a null source, a null clip or
 * a source since given another clip yields false.
 */
#include "game/core/Sound.h"

#include "engine/audio/AudioSource.h"

bool Sound::IsPlayedBy(const engine::AudioSource* source) const
{
    return source && m_clip && source->Clip() == m_clip && source->IsPlaying();
}
