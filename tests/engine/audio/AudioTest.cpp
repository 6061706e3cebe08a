#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace engine;

namespace {

// A mono 16-bit WAV file of a quiet tone lasting the given seconds.
std::string Wav(float seconds, int rate = 22050)
{
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    out += "RIFF";
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i % 50 < 25) ? 2000 : -2000));
    return out;
}

class AudioSources : public ::testing::Test {
protected:
    AudioSources()
    {
        auto backend = std::make_unique<RecordingAudioBackend>();
        recorder = backend.get();
        AudioBackend::Set(std::move(backend));
        clip = AudioClip::FromBytes("coin", Wav(0.5f));
        Object& o = harness.Create("Speaker");
        source = &o.AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    ~AudioSources() override { AudioBackend::Set(nullptr); }

    EngineHarness harness;
    RecordingAudioBackend* recorder = nullptr;
    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(AudioSources, OneShotEndsAfterItsLengthAndLoopPlaysOn)
{
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    harness.Advance(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    harness.Advance(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    // A higher pitch plays faster.
    source->SetPitch(2.0f);
    source->Play();
    harness.Advance(0.3f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(1.0f);
    source->SetLoop(true);
    source->Play();
    harness.Advance(2.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"coin", "coin", "coin"}));
    EXPECT_TRUE(recorder->Calls().back().loop);
}

TEST_F(AudioSources, VolumeReachesThePlayingVoiceSoFadesWork)
{
    source->SetVolume(0.2f);
    source->Play();
    ASSERT_EQ(recorder->Calls().size(), 1u);
    EXPECT_FLOAT_EQ(recorder->Calls()[0].volume, 0.2f);
    AudioBackend::Voice voice = recorder->Calls()[0].voice;
    for (int step = 1; step <= 5; ++step)
        source->SetVolume(0.2f + step * 0.1f);
    EXPECT_FLOAT_EQ(recorder->VolumeOf(voice), 0.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
}

TEST_F(AudioSources, StopRestartAndDeactivationEndTheVoice)
{
    source->SetLoop(true);
    source->Play();
    AudioBackend::Voice first = recorder->Calls().back().voice;
    source->Play(); // a new start stops the old voice
    EXPECT_FALSE(recorder->IsPlaying(first));
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    int stops = 0;
    for (const auto& call : recorder->Calls())
        stops += call.kind == RecordingAudioBackend::Kind::Stop ? 1 : 0;
    EXPECT_EQ(stops, 3);

    // No clip: nothing plays and nothing is recorded.
    recorder->ClearCalls();
    source->GetObject().SetActive(true);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(AudioSources, ClipsAreFoundByNameInTheResourceFolder)
{
    auto root = testing_support::ScratchFolder();
    std::filesystem::create_directories(root / "sounds");
    std::ofstream(root / "sounds" / "bomb.wav", std::ios::binary) << Wav(0.25f);
    Resources::SetRoot(root);

    AudioClip* bomb = AudioClip::Get("bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(AudioClip::Get("bomb"), bomb);
    EXPECT_NEAR(bomb->Length(), 0.25f, 1e-3f);

    int missing = 0;
    Log::SetSink([&](Log::Level, const std::string& line) { missing += line.find("no_such_clip") != std::string::npos; });
    EXPECT_EQ(AudioClip::Get("no_such_clip"), nullptr);
    EXPECT_EQ(AudioClip::Get("no_such_clip"), nullptr);
    EXPECT_EQ(AudioClip::Get("../escape"), nullptr);
    Log::SetSink({});
    EXPECT_EQ(missing, 1);
}

TEST(AudioBackends, NullBackendKnowsLengthsAndPlaysNothing)
{
    NullAudioBackend null;
    EXPECT_NEAR(NullAudioBackend::WavLength(Wav(1.5f)), 1.5f, 1e-3f);
    EXPECT_EQ(NullAudioBackend::WavLength("not a sound"), 0.0f);
    int clip = null.LoadClip("x", Wav(0.1f));
    EXPECT_GE(clip, 0);
    AudioBackend::Voice v = null.Play(clip, false, 1, 1);
    EXPECT_FALSE(v.Valid());
    EXPECT_FALSE(null.IsPlaying(v));
}

TEST(AudioBackends, MixerPlaysIntoTheDummyDeviceAndStaleVoicesStaySilent)
{
    auto mixer = MixerAudioBackend::Open();
    ASSERT_NE(mixer, nullptr) << "the dummy audio driver should always open";
    EXPECT_EQ(mixer->LoadClip("broken", "not a sound"), -1);
    int clip = mixer->LoadClip("tone", Wav(2.0f));
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(mixer->ClipLength(clip), 2.0f, 0.01f);

    AudioBackend::Voice first = mixer->Play(clip, false, 0.5f, 1.0f);
    ASSERT_TRUE(first.Valid());
    EXPECT_TRUE(mixer->IsPlaying(first));
    mixer->SetVolume(first, 0.1f);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));

    // The freed channel is reused; the old voice must not see the new sound as its own.
    AudioBackend::Voice second = mixer->Play(clip, true, 1.0f, 1.5f);
    ASSERT_TRUE(second.Valid());
    EXPECT_TRUE(mixer->IsPlaying(second));
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->Stop(second);
    EXPECT_FALSE(mixer->IsPlaying(second));
    EXPECT_FALSE(mixer->Play(99, false, 1, 1).Valid());
}
