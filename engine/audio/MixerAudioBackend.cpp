/*
 * Plays clips over SDL_mixer, on its mixing channels and its single music stream. Loading appends
 * to m_clips and returns the index, which Play then turns either into the music stream or into a
 * chunk, resampled when the pitch asks for it. Each start raises a generation counter for the
 * channel it uses, and a voice is a channel with its generation, so calls with a voice whose
 * channel has since been reused do nothing. Chunks stay owned by m_clips and m_pitched while the
 * mixer plays them, which is why both outlive all playback.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/backend/sdl/QuietStderr.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>


namespace engine {


void MixerAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    if (!chunk)
        return;
    // Resampled chunks own a buffer from SDL_malloc that Mix_FreeChunk releases (allocated flag set).
    Mix_FreeChunk(chunk);
}

void MixerAudioBackend::MusicFree::operator()(Mix_Music* music) const
{
    if (music)
        Mix_FreeMusic(music);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(int channels)
{
    // The inner block ends the stderr silence before the outcome is logged, as the log line could
    // be swallowed otherwise.
    std::string failure;
    {
        // The sound library below SDL complains on stderr when there is no card; we say it once ourselves.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG);
            if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
                failure = Mix_GetError();
                // A failed open undoes the two earlier steps in reverse, since no backend will
                // exist whose destructor could do it.
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!failure.empty()) {
        Log::EngineInfo("No sound device, playing silently (" + failure + ")");
        return nullptr;
    }
    int frequency = 44100, deviceChannels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    int allocated = Mix_AllocateChannels(channels);
    return std::make_unique<MixerAudioBackend>(frequency, deviceChannels, allocated);
}

MixerAudioBackend::MixerAudioBackend(int frequency, int channelCount, int channels)
    : m_frequency(frequency), m_deviceChannels(channelCount), m_generations(static_cast<size_t>(std::max(0, channels)) + 1, 0)
{
}

// The order matters: playback halts first so that nothing still reads the samples, then chunks and
// music are freed while the mixer is open, and only then is it closed. Left to the member
// destructors, the clips would be freed after Mix_CloseAudio.
MixerAudioBackend::~MixerAudioBackend()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_pitched.clear();
    m_clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::LoadClip(const std::string& name, const std::string& bytes)
{
    // The stream only borrows the bytes, which is enough because the clip is decoded before this
    // returns. The 1 passed to Mix_LoadWAV_RW makes it close the stream, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::EngineError("Sound clip unreadable: " + name + ": " + Mix_GetError());
        return -1;
    }
    // The length is bytes over bytes per frame over frames per second: 176400 bytes in stereo at
    // 44100 Hz give 176400 / 4 / 44100 = 1 second.
    Clip clip;
    clip.chunk.reset(chunk);
    // Chunks hold 16-bit samples in the device's layout.
    clip.length = static_cast<float>(static_cast<double>(chunk->alen) / (2.0 * m_deviceChannels) / m_frequency);
    m_clips.push_back(std::move(clip));
    return static_cast<int>(m_clips.size()) - 1;
}

int MixerAudioBackend::StreamClip(const std::string& name, const std::filesystem::path& file)
{
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        Log::EngineError("Sound clip unreadable: " + name + ": " + Mix_GetError());
        return -1;
    }
    Clip clip;
    clip.music.reset(music);
    // The path is kept so that Decoded can read the whole file later, if the clip has to play on a
    // channel.
    clip.file = file;
    // Mix_MusicDuration gives a negative number when it cannot tell, which becomes length 0.
    clip.length = static_cast<float>(std::max(0.0, Mix_MusicDuration(music)));
    m_clips.push_back(std::move(clip));
    return static_cast<int>(m_clips.size()) - 1;
}

float MixerAudioBackend::ClipLength(int clip) const
{
    if (clip < 0 || clip >= static_cast<int>(m_clips.size()))
        return 0;
    return m_clips[clip].length;
}

// The index must already be in range; Play checks it. A clip from LoadClip has its chunk from the
// start and returns it directly.
Mix_Chunk* MixerAudioBackend::Decoded(int clip)
{
    Clip& c = m_clips[clip];
    if (!c.chunk && !c.file.empty()) {
        SDL_RWops* rw = SDL_RWFromFile(c.file.c_str(), "rb");
        c.chunk.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!c.chunk)
            Log::EngineError("Sound clip unreadable: " + c.file.string() + ": " + Mix_GetError());
        c.file.clear(); // tried once
    }
    return c.chunk.get();
}

Mix_Chunk* MixerAudioBackend::Pitched(int clip, float pitch)
{
    // Rounding to hundredths bounds the number of copies: 1.004 becomes 100 and plays the
    // original, 1.5 becomes 150. A key of zero or less also falls back to the original samples.
    int key = static_cast<int>(std::lround(pitch * 100.0f));
    Mix_Chunk* src = Decoded(clip);
    if (!src || key == 100 || key <= 0)
        return src;
    // This inserts an empty slot on first use. If resampling fails below, the slot stays empty and
    // the next call tries again.
    auto& slot = m_pitched[{clip, key}];
    if (slot)
        return slot.get();
    // A higher pitch plays the samples faster: resample by linear interpolation.
    const auto* in = reinterpret_cast<const Sint16*>(src->abuf);
    size_t inFrames = src->alen / (2 * m_deviceChannels);
    double step = key / 100.0;
    // At key 150 the step is 1.5, so 44100 input frames become 29400 output frames and output
    // frame 3 reads at position 4.5, halfway between input frames 4 and 5.
    size_t outFrames = static_cast<size_t>(inFrames / step);
    if (outFrames == 0)
        return src;
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * m_deviceChannels * 2));
    if (!out)
        return src;
    for (size_t f = 0; f < outFrames; ++f) {
        double pos = f * step;
        size_t i0 = static_cast<size_t>(pos);
        // The last input frame has no successor, so it is blended with itself instead of reading
        // past the buffer.
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        double t = pos - i0;
        for (int c = 0; c < m_deviceChannels; ++c) {
            double a = in[i0 * m_deviceChannels + c], b = in[i1 * m_deviceChannels + c];
            out[f * m_deviceChannels + c] = static_cast<Sint16>(a + (b - a) * t);
        }
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(outFrames * m_deviceChannels * 2));
    if (!chunk) {
        SDL_free(out);
        return src;
    }
    // Mix_QuickLoad_RAW leaves the buffer to its caller; setting the flag hands it to the chunk,
    // so that ChunkFree releases both.
    chunk->allocated = 1;
    slot.reset(chunk);
    return chunk;
}

AudioBackend::Voice MixerAudioBackend::PlayStream(int clip, bool loop, float volume)
{
    // Mix_PlayMusic counts plays, so 1 means once, while Mix_PlayChannel in Play counts extra
    // repeats and takes 0 for once. For both, -1 loops until stopped.
    if (Mix_PlayMusic(m_clips[clip].music.get(), loop ? -1 : 1) != 0)
        return {};
    Mix_VolumeMusic(static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
    // The last generation slot stands for the music stream and is no real mixer channel. Raising
    // it makes voices of earlier streams stale.
    const int channel = static_cast<int>(m_generations.size()) - 1;
    return {channel, ++m_generations[channel]};
}

AudioBackend::Voice MixerAudioBackend::Play(int clip, bool loop, float volume, float pitch)
{
    if (clip < 0 || clip >= static_cast<int>(m_clips.size()))
        return {};
    // The music stream plays one clip at a time; a second one while it sounds is decoded whole.
    if (m_clips[clip].music && std::lround(pitch * 100.0f) == 100 && !Mix_PlayingMusic())
        return PlayStream(clip, loop, volume);
    Mix_Chunk* chunk = Pitched(clip, pitch);
    if (!chunk)
        return {};
    // Passing -1 picks a free channel. When all are busy the result is -1, and the sound is
    // dropped with an empty voice.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_generations.size()) - 1)
        return {};
    // A mixer channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
    return {channel, ++m_generations[channel]};
}

// If a voice holds channel 3 with generation 1 and another sound then starts there, the counter
// becomes 2 and the old voice no longer matches. A voice whose sound has merely ended still
// matches until its channel is reused.
bool MixerAudioBackend::Current(Voice voice) const
{
    return voice.channel >= 0 && voice.channel < static_cast<int>(m_generations.size()) &&
           m_generations[voice.channel] == voice.generation;
}

void MixerAudioBackend::Stop(Voice voice)
{
    if (!Current(voice))
        return;
    if (IsStream(voice)) {
        Mix_HaltMusic();
        ++m_generations[voice.channel];
    } else {
        Mix_HaltChannel(voice.channel);
    }
}

bool MixerAudioBackend::IsPlaying(Voice voice) const
{
    if (!Current(voice))
        return false;
    // The mixer counts paused sounds as playing, so a voice stays alive through SetPaused.
    return IsStream(voice) ? Mix_PlayingMusic() != 0 : Mix_Playing(voice.channel) != 0;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume)
{
    if (!Current(voice))
        return;
    // Volume 0.5 becomes level 64 of MIX_MAX_VOLUME, which is 128.
    const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
    if (IsStream(voice))
        Mix_VolumeMusic(level);
    else
        Mix_Volume(voice.channel, level);
}

void MixerAudioBackend::SetPaused(bool paused)
{
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace engine
