/*
 * Turns clip names into playing sound. A name is looked up in m_soundData, then SoundPlay takes an
 * idle source from the pool m_audioSoure, sets it up and lists it in m_useAudioSoure; OnLateFrame
 * later drops finished sources from that list and switches their objects off. Music uses the same
 * SoundPlay and SoundStop, with m_curBGM as the current track and m_fade as the running fade.
 * PlayBGM and StopBGM call EndFade before they build a new fade, so two fades do not overlap.
 * Because sources are reused, a remembered source is checked against its clip before it is
 * touched.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundClips.h"
#include "game/core/StoreKeys.h"

#include <algorithm>
#include <cmath>

void SoundManager::OnCreate()
{
    // With nothing stored the default of 1 applies, so music and effects both start switched on.
    m_isBGM = SecurityPlayerPrefs::GetInt(StoreKeys::isBGM, 1) == 1;
    m_isEffect = SecurityPlayerPrefs::GetInt(StoreKeys::isEffect, 1) == 1;
    m_isBGMPlaying = false;
    m_curBGM = nullptr;

    engine::Object& self = GetObject();
    // m_maxSound is read here only; a later change does not resize the pool.
    for (int i = 0; i < m_maxSound; ++i) {
        engine::Object& child = self.GetScene()->CreateObject("AuidoSource" + std::to_string(i), &self);
        m_audioSoure.push_back(&child.AddComponent<engine::AudioSource>());
        child.SetActive(false);
    }

    // Map nodes do not move, so the Sound pointers kept in m_curBGM, m_fade and the tween
    // callbacks stay valid while the map lives.
    for (const std::string& name : SoundClips::Names()) {
        Sound sound;
        sound.m_clip = engine::AudioClip::Get(name);
        m_soundData.emplace(name, sound);
    }
}

void SoundManager::OnLateFrame()
{
    // Walks from the back because erase shifts later entries down: removing index 2 moves only
    // entries that were already looked at.
    for (size_t i = m_useAudioSoure.size(); i-- > 0;) {
        engine::AudioSource* source = m_useAudioSoure[i];
        if (source->IsPlaying())
            continue;
        if (source->GetObject().ActiveSelf())
            source->GetObject().SetActive(false);
        m_useAudioSoure.erase(m_useAudioSoure.begin() + std::ptrdiff_t(i));
    }
}

void SoundManager::OnRelease()
{
    // The fade's callbacks capture this, so they must not run once the manager is released.
    if (m_fade.tween)
        engine::Tweens::Kill(m_fade.tween);
    m_fade = Fade{};
}

Sound* SoundManager::Find(const std::string& name)
{
    auto it = m_soundData.find(name);
    return it == m_soundData.end() ? nullptr : &it->second;
}

void SoundManager::PlayEffect(const std::string& clip, bool loop, float volume, float pitch)
{
    if (!m_isEffect)
        return;
    Sound* sound = Find(clip);
    if (!sound) {
        Util::Debug::LogError("PlayEffect not clip" + clip);
        return;
    }
    SoundPlay(sound, loop, volume <= 0 ? m_EffectVolume : volume, pitch);
}

void SoundManager::StopEffect(const std::string& clipName)
{
    // The effects switch is not consulted, so a loop started before effects were turned off can
    // still be stopped.
    Sound* sound = Find(clipName);
    if (!sound) {
        Util::Debug::LogError("StopEffect not clip" + clipName);
        return;
    }
    SoundStop(sound);
}

engine::AudioSource* SoundManager::FreeSource()
{
    // Asks the sources themselves rather than m_useAudioSoure, so one that finished since the last
    // sweep can be taken at once.
    for (engine::AudioSource* source : m_audioSoure)
        if (!source->IsPlaying())
            return source;
    return nullptr;
}

void SoundManager::Attenuate(engine::AudioClip* clip, float volume)
{
    std::vector<engine::AudioSource*> older;
    for (engine::AudioSource* source : m_useAudioSoure)
        if (source->Clip() == clip)
            older.push_back(source);
    const size_t b = older.size();
    // The oldest instance gets the highest power. With volume 1 and m_attenuate 0.7, two older
    // instances go to 0.49 and 0.7 while the new one keeps 1. The result is computed from the new
    // start's volume, not from each source's present one, so repeated calls do not compound.
    for (size_t c = 0; c < b; ++c)
        older[c]->SetVolume(volume * std::pow(m_attenuate, float(b - c)));
}

bool SoundManager::SoundPlay(Sound* sound, bool loop, float volume, float pitch)
{
    if (!sound || !sound->m_clip)
        return false;
    const std::uint64_t frame = engine::Time::FrameCount();
    if (sound->m_playFrame == frame)
        return false;
    // Recorded before a source is found, so a start dropped for want of a source also uses up this
    // clip's turn for the frame.
    sound->m_playFrame = frame;
    sound->m_playStartTime = engine::Time::Now();
    // From here the entry follows the new start; an older instance of the clip plays on without
    // it.
    sound->m_playAudio = nullptr;

    engine::AudioSource* source = FreeSource();
    if (!source) {
        if (!loop) {
            Util::Debug::LogWarning("AudioSource Max: " + sound->m_clip->Name());
            return false;
        }
        // A loop must not be lost, so the pool grows by one.
        engine::Object& extra = GetObject().GetScene()->CreateObject("MaxSoundOver", &GetObject());
        source = &extra.AddComponent<engine::AudioSource>();
        m_audioSoure.push_back(source);
    }

    // A source that finished since the last sweep is still listed; it is a new start now,
    // not an older instance to turn down.
    m_useAudioSoure.erase(std::remove(m_useAudioSoure.begin(), m_useAudioSoure.end(), source), m_useAudioSoure.end());

    // Idle pool objects are inactive, either since OnCreate or through the sweep in OnLateFrame.
    if (!source->GetObject().ActiveSelf())
        source->GetObject().SetActive(true);
    source->SetClip(sound->m_clip);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    sound->m_playAudio = source;

    // Must come before the push_back below, or the new source would count as an older instance and
    // be turned down too.
    Attenuate(sound->m_clip, volume);
    m_useAudioSoure.push_back(source);
    return true;
}

void SoundManager::SoundStop(Sound* sound)
{
    if (!sound || !sound->m_playAudio)
        return;
    engine::AudioSource* source = sound->m_playAudio;
    sound->m_playAudio = nullptr;
    // The source may since have been handed to another clip; that one plays on.
    if (source->Clip() != sound->m_clip)
        return;
    source->Stop();
    // The source stays in m_useAudioSoure until the next sweep; without a clip it no longer
    // matches in Attenuate or IsPlayedBy.
    source->SetClip(nullptr);
}

void SoundManager::EndFade()
{
    // The fade-out built by StopBGM does not set m_isFading, so the tween handle is tested as
    // well.
    if (!m_isFading && !m_fade.tween)
        return;
    if (m_fade.tween)
        engine::Tweens::Kill(m_fade.tween);
    // Works on a copy, so m_fade is already back to empty while the tracks are being settled.
    Fade fade = m_fade;
    m_fade = Fade{};
    m_isFading = false;

    if (fade.outgoing) {
        SoundStop(fade.outgoing);
        if (m_curBGM == fade.outgoing) {
            m_curBGM = nullptr;
            m_isBGMPlaying = false;
        }
    }
    // A killed tween leaves the volume wherever it had got to, so a track that has started is
    // brought to its target here.
    if (fade.incoming && fade.incomingStarted && fade.incoming->IsPlayedBy(fade.incoming->m_playAudio))
        fade.incoming->m_playAudio->SetVolume(fade.volume);
    // Cut between the old track's end and the new one's start: there is no music now.
    if (m_curBGM && !m_curBGM->IsPlayedBy(m_curBGM->m_playAudio)) {
        m_curBGM = nullptr;
        m_isBGMPlaying = false;
    }
}

void SoundManager::PlayBGM(const std::string& clip, bool loop, bool useFade, float volume)
{
    if (!m_isBGM)
        return;
    // A fade already bringing this track in goes on; any other fade ends first, so that the
    // latest call decides what plays and no late step of the old fade touches the new track.
    if (m_fade.incoming && m_fade.incoming->m_clip && m_fade.incoming->m_clip->Name() == clip)
        return;
    EndFade();
    if (m_isBGMPlaying && m_curBGM && m_curBGM->m_clip && m_curBGM->m_clip->Name() == clip)
        return;

    Sound* next = Find(clip);
    // Logged without returning: an unknown name still ends the track that is playing.
    if (!next)
        Util::Debug::LogError("PlayBGM not clip" + clip);
    if (volume <= 0)
        volume = m_BGMVolume;

    if (!useFade) {
        StopBGM(false, 0.5f);
        if (next) {
            SoundPlay(next, loop, volume, 1.0f);
            m_curBGM = next;
            m_isBGMPlaying = true;
        }
        return;
    }

    m_isFading = true;
    m_fade.incoming = next;
    m_fade.volume = volume;
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.SetTarget(&GetObject());
    // Offset of the incoming track. With an old track, that one fades over 0 to 0.5, the new one
    // starts at 0.51 and rises from 0.52 to 1.02; with none, it starts at 0.01 and rises from 0.02
    // to 0.52.
    float a = 0.0f;
    if (m_curBGM && m_isBGMPlaying) {
        Sound* old = m_curBGM;
        m_fade.outgoing = old;
        if (engine::AudioSource* source = old->m_playAudio) {
            float from = source->Volume();
            seq.Insert(0.0f, engine::Tweens::Value(from, 0.0f, 0.5f, [old, source](float v) {
                // The source may be handed to another clip while the tween runs; that clip's
                // volume must not be pulled down.
                if (old->IsPlayedBy(source))
                    source->SetVolume(v);
            }));
        }
        seq.InsertCallback(0.5f, [this, old] {
            SoundStop(old);
            m_fade.outgoing = nullptr;
        });
        a = 0.5f;
    }
    if (next) {
        seq.InsertCallback(a + 0.01f, [this, next, loop] {
            // Starts silent so that the tween below raises it from 0. Until this callback runs,
            // m_curBGM still names the old track.
            SoundPlay(next, loop, 0.0f, 1.0f);
            m_curBGM = next;
            m_isBGMPlaying = true;
            m_fade.incomingStarted = true;
        });
        // Reads m_playAudio at each step instead of capturing it, since the source is not chosen
        // until the callback above has run.
        seq.Insert(a + 0.02f, engine::Tweens::Value(0.0f, volume, 0.5f, [next](float v) {
            if (next->IsPlayedBy(next->m_playAudio))
                next->m_playAudio->SetVolume(v);
        }));
    }
    seq.AppendCallback([this] {
        m_isFading = false;
        m_fade = Fade{};
    });
    m_fade.tween = seq.Handle();
}

void SoundManager::StopBGM(bool useFade, float fadetime)
{
    // If a track was fading in, this makes it an ordinary current track that can be stopped below;
    // if one was fading out, it is stopped here and m_curBGM becomes null.
    EndFade();
    // Cleared at once, even for a fade; m_curBGM keeps the track until the fade's last callback.
    m_isBGMPlaying = false;
    if (!m_curBGM)
        return;
    Sound* current = m_curBGM;
    if (!useFade || !current->m_playAudio) {
        SoundStop(current);
        m_curBGM = nullptr;
        return;
    }
    m_fade.outgoing = current;
    engine::AudioSource* source = current->m_playAudio;
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.SetTarget(&GetObject());
    seq.Insert(0.0f, engine::Tweens::Value(source->Volume(), 0.0f, fadetime, [current, source](float v) {
        if (current->IsPlayedBy(source))
            source->SetVolume(v);
    }));
    seq.AppendCallback([this, current] {
        SoundStop(current);
        if (m_curBGM == current)
            m_curBGM = nullptr;
        m_fade = Fade{};
    });
    m_fade.tween = seq.Handle();
}
