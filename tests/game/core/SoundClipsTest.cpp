/*
 * Reads each built sound file as raw samples and checks its rate, channels, loudness, offset,
 * length and clean edges or loop seam. One helper loads a WAV through SDL and reduces it to plain
 * numbers, and the tests compare these with limits that depend on whether the clip counts as
 * music. The pitch estimate serves only the chain clips, which must rise in order. The name list,
 * music flag and path format are checked without opening a file.
 */
#include "game/core/SoundClips.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Measures of a built clip, read the way the game's audio layer reads WAV files.
struct ClipMeasure {
    bool loaded = false;
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    double peak = 0;
    double mean = 0;
    double edge = 0; // largest of the first and last sample
    double seam = 0; // step from the last frame back to the first
    double biggestStep = 0;
    double pitch = 0; // zero crossings per second over the first 0.12 s, halved
};

ClipMeasure Measure(const std::string& path)
{
    // When SDL cannot load the file these defaults are returned, so loaded is false and a pitch of
    // 0 fails the chain test too.
    ClipMeasure m;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length))
        return m;
    m.loaded = spec.format == AUDIO_S16LSB;
    m.channels = spec.channels;
    m.rate = spec.freq;
    const auto* s = reinterpret_cast<const Sint16*>(buffer);
    // The length is in bytes, two to a sample; count covers all channels, frames one moment in
    // time.
    size_t count = length / 2;
    size_t frames = count / size_t(std::max(1, m.channels));
    m.seconds = double(frames) / std::max(1, m.rate);
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        double v = s[i] / 32768.0;
        m.peak = std::max(m.peak, std::abs(v));
        sum += v;
        // Compares with the same channel one frame earlier, so in stereo the gap between left and
        // right never counts as a step.
        if (i >= size_t(m.channels))
            m.biggestStep = std::max(m.biggestStep, std::abs(v - s[i - size_t(m.channels)] / 32768.0));
    }
    size_t head = std::min(frames, size_t(0.12 * std::max(1, m.rate)));
    int crossings = 0;
    for (size_t n = 1; n < head; ++n)
        if ((s[(n - 1) * size_t(m.channels)] < 0) != (s[n * size_t(m.channels)] < 0))
            ++crossings;
    // A wave crosses zero twice per cycle: 120 crossings in 0.12 s give 500. A shorter clip is
    // divided by its own length.
    if (head > 0)
        m.pitch = crossings / 2.0 / (double(head) / m.rate);
    if (count > 0) {
        m.mean = sum / double(count);
        m.edge = std::max(std::abs(s[0] / 32768.0), std::abs(s[count - 1] / 32768.0));
        for (int c = 0; c < m.channels && count >= size_t(m.channels); ++c)
            m.seam = std::max(m.seam, std::abs(s[size_t(c)] - s[count - size_t(m.channels) + size_t(c)]) / 32768.0);
    }
    SDL_FreeWAV(buffer);
    return m;
}

TEST(SoundClips, EveryClipIsBuiltAsAPlayableWav)
{
    // About 0.891 of full scale, so peaks must lie between roughly 0.624 and 0.893.
    const double ceiling = std::pow(10.0, -1.0 / 20.0);
    for (const std::string& name : SoundClips::Names()) {
        SCOPED_TRACE(name);
        ClipMeasure m = Measure(std::string(THREEMATCH_RES_DIR) + "/" + SoundClips::Path(name));
        ASSERT_TRUE(m.loaded) << SDL_GetError();
        EXPECT_EQ(m.rate, 44100);
        // At the -1 dBFS ceiling, give or take rounding; dense clips may sit a little below it.
        EXPECT_LE(m.peak, ceiling + 0.002);
        EXPECT_GT(m.peak, ceiling * 0.7);
        EXPECT_LT(std::abs(m.mean), 0.002) << "offset from zero";
        if (SoundClips::IsMusic(name)) {
            EXPECT_EQ(m.channels, 2);
            EXPECT_GE(m.seconds, 30.0);
            EXPECT_LE(m.seconds, 60.0);
            // A loop's end runs on into its start with no jump.
            EXPECT_LT(m.seam, m.biggestStep * 0.5);
        } else {
            EXPECT_EQ(m.channels, 1);
            EXPECT_GT(m.seconds, 0.02);
            EXPECT_LT(m.seconds, 2.5);
            EXPECT_LT(m.edge, 0.001) << "click at an edge";
        }
    }
}

TEST(SoundClips, ChainPopsRiseWithTheChain)
{
    double previous = 0;
    for (const char* name : {"combo1", "combo2", "combo3", "combo4", "combo5"}) {
        ClipMeasure m = Measure(std::string(THREEMATCH_RES_DIR) + "/" + SoundClips::Path(name));
        // The first clip only needs a pitch above 0; each later one must be over 5% higher than
        // the one before.
        EXPECT_GT(m.pitch, previous * 1.05) << name;
        previous = m.pitch;
    }
}

TEST(SoundClips, NamesAreUniqueAndMusicIsKnown)
{
    const auto& names = SoundClips::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const char* music : {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm"})
        EXPECT_TRUE(SoundClips::IsMusic(music)) << music;
    EXPECT_FALSE(SoundClips::IsMusic("coin"));
    EXPECT_EQ(SoundClips::Path("compose_follow me"), "sounds/compose_follow me.wav");
}

} // namespace
