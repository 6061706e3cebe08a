/*
 * Checks audio from clip lookup to sounding voice on synthetic WAV bytes, so expected lengths
 * follow from the seconds passed in. The fixture drives AudioSource against a recording backend,
 * where harness time stands in for real time and the calls can be read back. Other tests use the
 * silent and the mixer backends directly, without a source. The backend, the log sink and the
 * resource root are process-wide, so a test installs what it needs before looking clips up, and
 * takes the backend and sink out again afterwards.
 */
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
    // A quarter second at 22050 Hz is 5512.5 frames and is cut to 5512, a loss the length checks'
    // tolerance covers.
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    // WAV numbers are stored lowest byte first; shifting writes them so whatever the byte order of
    // the machine.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 36 remaining header bytes plus two per
    // frame, 22086 for half a second.
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    // A 16-byte format block: plain samples, one channel, the rate, bytes per second, bytes per
    // frame, bits per sample. Its first field lands at byte 20, which the header test overwrites.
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

// Gives each test a speaker object whose source holds a half-second clip, with a recording backend
// installed. AudioBackend takes ownership of the recorder, so the raw pointer here is good until
// the backend is replaced.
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
    // Runs before the members are destroyed, so the recorder is uninstalled while the harness
    // still lives; the recorder pointer must not be used after this.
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
    // Still inside the 0.5 s clip; the next advance brings the total to 0.6 s, past its end.
    harness.Advance(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    harness.Advance(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    // A higher pitch plays faster.
    source->SetPitch(2.0f);
    // At double pitch the clip lasts 0.25 s, so 0.3 s is enough to end it; at normal pitch it
    // would still sound.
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
    // The steps run 0.3, 0.4 and on to 0.7, set on the source alone; the voice noted above must
    // follow without a new Play.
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
    // One stop each for the restart, the Stop call and the deactivation; starting after Stop adds
    // none, as no voice is left to end.
    EXPECT_EQ(stops, 3);

    // No clip: nothing plays and nothing is recorded.
    recorder->ClearCalls();
    // Active again, so the missing clip is the one reason left for silence.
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
    // A repeated lookup hands back the same clip object, so pointers may be compared.
    EXPECT_EQ(AudioClip::Get("bomb"), bomb);
    EXPECT_NEAR(bomb->Length(), 0.25f, 1e-3f);

    int missing = 0;
    // Counts the lines naming the missing clip; the sink refers to a local, so it is cleared
    // before the test ends.
    Log::SetSink([&](Log::Level, const std::string& line) { missing += line.find("no_such_clip") != std::string::npos; });
    EXPECT_EQ(AudioClip::Get("no_such_clip"), nullptr);
    EXPECT_EQ(AudioClip::Get("no_such_clip"), nullptr);
    EXPECT_EQ(AudioClip::Get("../escape"), nullptr);
    Log::SetSink({});
    // Two failed lookups, one line: a missing name is reported the first time and not again.
    EXPECT_EQ(missing, 1);
}

TEST(AudioBackends, NullBackendKnowsLengthsAndPlaysNothing)
{
    NullAudioBackend null;
    EXPECT_NEAR(NullAudioBackend::WavLength(Wav(1.5f)), 1.5f, 1e-3f);
    EXPECT_EQ(NullAudioBackend::WavLength("not a sound"), 0.0f);
    int clip = null.LoadClip("x", Wav(0.1f));
    // Loading succeeds with a usable id although playing gives no voice, so an invalid voice does
    // not mean that the clip is missing.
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
    // Stop through the old voice must not cut the sound that took over its channel.
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->Stop(second);
    EXPECT_FALSE(mixer->IsPlaying(second));
    EXPECT_FALSE(mixer->Play(99, false, 1, 1).Valid());
}

namespace {

// Counts what the clips ask of the backend, and refuses what is no sound as a decoder would.
struct CountingBackend : RecordingAudioBackend {
    int decoded = 0, streamed = 0;
    int LoadClip(const std::string& name, const std::string& bytes) override
    {
        ++decoded;
        // Bytes without a WAV length get -1 and do not reach the recording base class.
        return NullAudioBackend::WavLength(bytes) > 0 ? RecordingAudioBackend::LoadClip(name, bytes) : -1;
    }
    int StreamClip(const std::string& name, const std::filesystem::path& file) override
    {
        ++streamed;
        return RecordingAudioBackend::StreamClip(name, file);
    }
};

} // namespace

// Clips found by name hold no samples until first played; a long one is streamed; a file
// that is no sound is reported once, at its first play, and plays nothing.
TEST(AudioClips, AreOpenedOnFirstPlayAndLongOnesStreamed)
{
    auto root = testing_support::ScratchFolder();
    std::filesystem::create_directories(root / "sounds");
    std::ofstream(root / "sounds" / "pop.wav", std::ios::binary) << Wav(0.25f);
    const float longSeconds = 30.0f; // 22050 Hz mono: past the streaming size
    std::ofstream(root / "sounds" / "tune.wav", std::ios::binary) << Wav(longSeconds);
    std::ofstream(root / "sounds" / "noise.wav", std::ios::binary) << "not a sound";
    // 30 s at two bytes a frame plus the 44-byte header is 1323044 bytes. If the streaming limit
    // grows past that, the test stops here instead of failing later for another reason.
    ASSERT_GE(std::filesystem::file_size(root / "sounds" / "tune.wav"), AudioClip::StreamBytes);
    EngineHarness harness;
    Resources::SetRoot(root);
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend* counting = backend.get();
    AudioBackend::Set(std::move(backend));
    int unusable = 0;
    Log::SetSink([&](Log::Level, const std::string& line) { unusable += line.find("noise") != std::string::npos; });

    AudioClip* pop = AudioClip::Get("pop");
    AudioClip* tune = AudioClip::Get("tune");
    AudioClip* noise = AudioClip::Get("noise");
    // Even the broken file yields a clip, since finding one does not open it.
    ASSERT_TRUE(pop && tune && noise);
    EXPECT_EQ(counting->decoded + counting->streamed, 0) << "nothing is read before a clip plays";
    EXPECT_EQ(unusable, 0);

    auto& source = harness.Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(pop);
    source.Play();
    // Replays what the first Play decoded, so the count below stays at one.
    source.Play();
    EXPECT_EQ(counting->decoded, 1);
    EXPECT_NEAR(pop->Length(), 0.25f, 1e-3f);
    source.SetClip(tune);
    source.Play();
    EXPECT_EQ(counting->streamed, 1);
    EXPECT_NEAR(tune->Length(), longSeconds, 1e-2f);
    source.SetClip(noise);
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(noise->Id(), -1);
    // Two plays of the broken clip log one line, and neither shows up among the played clips
    // below.
    EXPECT_EQ(unusable, 1);
    EXPECT_EQ(counting->PlayedClips(), (std::vector<std::string>{"pop", "pop", "tune"}));

    Log::SetSink({});
    AudioBackend::Set(nullptr);
}

// The silent backend learns a long clip's length from its header alone; a compressed or
// broken file has none.
TEST(AudioBackends, NullBackendReadsOnlyTheHeaderOfAStreamedClip)
{
    auto root = testing_support::ScratchFolder();
    std::ofstream(root / "tune.wav", std::ios::binary) << Wav(12.0f);
    std::string adpcm = Wav(1.0f);
    adpcm[20] = 2; // format tag: not plain samples
    std::ofstream(root / "adpcm.wav", std::ios::binary) << adpcm;
    // Thirty bytes end inside the format block, before the data size that a length needs.
    std::ofstream(root / "short.wav", std::ios::binary) << Wav(12.0f).substr(0, 30);
    EXPECT_NEAR(NullAudioBackend::WavFileLength(root / "tune.wav"), 12.0f, 1e-3f);
    EXPECT_EQ(NullAudioBackend::WavFileLength(root / "adpcm.wav"), 0.0f);
    EXPECT_EQ(NullAudioBackend::WavFileLength(root / "short.wav"), 0.0f);
    EXPECT_EQ(NullAudioBackend::WavFileLength(root / "missing.wav"), 0.0f);
    NullAudioBackend null;
    int clip = null.StreamClip("tune", root / "tune.wav");
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(null.ClipLength(clip), 12.0f, 1e-3f);
    EXPECT_EQ(null.StreamClip("missing", root / "missing.wav"), -1);
}

// Music plays from its file on the mixer's stream; a second track while it sounds still plays
// (decoded whole), and each voice stops on its own.
TEST(AudioBackends, MixerStreamsMusicAndOverlapsASecondTrack)
{
    auto root = testing_support::ScratchFolder();
    std::ofstream(root / "one.wav", std::ios::binary) << Wav(3.0f);
    std::ofstream(root / "two.wav", std::ios::binary) << Wav(2.0f);
    auto mixer = MixerAudioBackend::Open();
    ASSERT_NE(mixer, nullptr);
    int one = mixer->StreamClip("one", root / "one.wav");
    int two = mixer->StreamClip("two", root / "two.wav");
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_NEAR(mixer->ClipLength(one), 3.0f, 0.01f);
    EXPECT_EQ(mixer->StreamClip("missing", root / "missing.wav"), -1);

    AudioBackend::Voice first = mixer->Play(one, true, 0.5f, 1.0f);
    // Both loop, so neither can end by itself and each later silence comes from a Stop.
    AudioBackend::Voice second = mixer->Play(two, true, 0.5f, 1.0f);
    ASSERT_TRUE(first.Valid());
    ASSERT_TRUE(second.Valid());
    EXPECT_TRUE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->SetVolume(first, 0.2f);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    // The stream is free again; a stale voice does not take the new track for its own.
    AudioBackend::Voice third = mixer->Play(one, false, 1.0f, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(third));
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(third));
    mixer->Stop(second);
    mixer->Stop(third);
    EXPECT_FALSE(mixer->IsPlaying(third));
}
